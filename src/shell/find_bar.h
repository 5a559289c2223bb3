#pragma once

#include <QLineEdit>
#include <QPointer>

class QLabel;

namespace seerlex {

// Find in the page (Ctrl+F): a box in the top right corner of the main window's client area.
// Typing marks the text in the definition pane's page; Enter goes to the next place, Shift+Enter
// to the previous one. The box's end says which place is marked and how many there are ("2 of 5"),
// or "No matches". Esc closes the box, clears the marks and gives the focus back to where it was
// when the box opened.
class FindBar : public QLineEdit {
    Q_OBJECT
public:
    explicit FindBar(QWidget* area);

    // Shows the box with its text selected and the focus in it.
    void open();
    // Keeps the box in the corner of the area it belongs to.
    void place();
    // The page looked in is gone: nothing is said of it any more.
    void forgetFound();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void find(bool backward);
    void showFound(int active, int matches);

    QPointer<QWidget> cameFrom_;
    QLabel* found_;
    // Only the latest find's answer is shown: the page answers each in its own time.
    int finds_ = 0;
};

}  // namespace seerlex
