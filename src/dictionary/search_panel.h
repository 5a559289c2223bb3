#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace seerlex {

class KeyMatcher;
class KeywordList;
class Recordset;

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

    // Search: the Search button, and Enter in the search box (character code 13).
    void cmdSearch_Click();
    void txtKey_KeyPress(int& keyAscii);
    void optExact_Click();
    void optWildCard_Click();
    void optGoogle_Click();

    // Entry display: the Display button and a double-click on the list.
    void cmdDisplay_Click();
    void lstKeys_DblClick();

    QRadioButton* optWildCard;
    QRadioButton* optExact;
    QRadioButton* optGoogle;
    QLabel* Label1;
    QLineEdit* txtKey;
    QPushButton* cmdSearch;
    KeywordList* lstKeys;
    QPushButton* cmdDisplay;

private:
    // Appends every key of the dictionary, or of a table already open, in table order.
    void addEveryKey();
    void addEveryKey(Recordset& rs);
    // Appends the keys of the open table that the matcher accepts.
    void listMatches(Recordset& rs, const KeyMatcher& matcher);
    // Wildcard mode of both search entry points: clear, pattern into strLink, scan.
    void wildcardSearch(Recordset& rs);
    // A truly empty box: the full list is restored and a term asked for; true when so.
    bool restoredForEmptyBox(Recordset& rs);
    // A message about the search, then the focus back in the search box.
    void tellAndFocus(const QString& message);

};

}  // namespace seerlex
