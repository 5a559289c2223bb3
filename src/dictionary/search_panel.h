#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace seerlex {

class KeywordList;

// The left panel of the main window: the search mode, the search box, the keyword list and
// the buttons, with the handlers that work on them.
class SearchPanel : public QWidget {
    Q_OBJECT
public:
    explicit SearchPanel(QWidget* parent = nullptr);

    enum class Fill { Load, Refill };
    // Lists every Key of the dictionary in table order. Load: the list is empty, failing steps
    // are skipped and the column is sized after; Refill: the list is emptied first, errors go
    // to the caller.
    void FillKeywords(Fill variant);

    void txtKey_Change();
    void lstKeys_Click();

    QRadioButton* optWildCard;
    QRadioButton* optExact;
    QRadioButton* optGoogle;
    QLabel* Label1;
    QLineEdit* txtKey;
    QPushButton* cmdSearch;
    KeywordList* lstKeys;
    QPushButton* cmdDisplay;

private:
    void addEveryKey();
};

}  // namespace seerlex
