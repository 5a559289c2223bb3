#pragma once

#include <QStringList>
#include <QTreeView>

class QStringListModel;

namespace seerlex {

// The keyword list: a report view with one column headed "Keywords". Items are addressed by
// a 1-based position, as the handlers count them. Filling is a bulk operation: one model
// reset however many items, no per-item repaint and no sorting.
class KeywordList : public QTreeView {
    Q_OBJECT
public:
    explicit KeywordList(QWidget* parent = nullptr);

    void clear();
    void add(const QString& text);
    void addAll(const QStringList& texts);
    int count() const;
    QString itemText(int index) const;  // 1-based
    QStringList items() const;

    // Position of the selected item; throws when no item is selected.
    int selectedIndex() const;
    bool hasSelection() const;
    void select(int index);  // 1-based

    int columnWidthTwips() const;
    void setColumnWidthTwips(int twips);

private:
    QStringListModel* model_;
};

}  // namespace seerlex
