#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTableView>

#include <vector>

namespace seerlex {

class KeywordModel;

// Texts kept in UTF-8, one after another: how the list holds its items. A list of the whole
// dictionary shows a few dozen of its tens of thousands of keys at a time, so a key becomes a
// Qt string only when it is shown or asked for.
class Utf8Texts {
public:
    void append(QByteArrayView text);
    qsizetype size() const { return qsizetype(ends_.size()); }
    bool isEmpty() const { return ends_.empty(); }
    QString at(qsizetype index) const;
    // The text as a row shows it: whole, or, for a very long one, its beginning and "…".
    QString shown(qsizetype index) const;

private:
    friend class KeywordModel;
    QByteArray bytes_;
    std::vector<qsizetype> ends_;  // where each text ends in bytes_
};

// The keyword list: a report view with one column headed "Keywords". Items are addressed by
// a 1-based position, as the handlers count them. Filling is a bulk operation: one model
// reset however many items, no per-item repaint and no sorting.
class KeywordList : public QTableView {
    Q_OBJECT
public:
    explicit KeywordList(QWidget* parent = nullptr);

    void clear();
    void addAll(const QStringList& texts);
    void addAll(Utf8Texts&& texts);
    int count() const;
    QString itemText(int index) const;  // 1-based
    QStringList items() const;

    // Position of the selected item; throws when no item is selected.
    int selectedIndex() const;
    bool hasSelection() const;
    void select(int index);  // 1-based

    int columnWidthTwips() const;
    void setColumnWidthTwips(int twips);

signals:
    // The keyboard moved the selection to another item: a keyboard user's click.
    void chosenWithKeys();
    // A double-click in the list's rows area, on an item or not, or Enter on it: the list's
    // double-click, which also answers an empty list.
    void opened();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void fitRowsToFont();

    KeywordModel* model_;
};

}  // namespace seerlex
