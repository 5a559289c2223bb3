#pragma once

#include <QDialog>

#include <chrono>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace seerlex {

// The progress window frmPB, shown modally after an update: its bar runs through 50 steps, one a
// tick, and the tick after the last step unloads the window. The bar measures nothing; the merge
// is over before the window opens.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    // The tick is 100 ms; tests that do not watch the bar shorten it.
    explicit ProgressWindow(QWidget* parent = nullptr,
                            std::chrono::milliseconds tick = std::chrono::milliseconds(100));

    void Timer1_Timer();

    QLabel* Label1;
    QProgressBar* PB;
    QPushButton* cmdPB;  // lies below the client area, unseen
    QTimer* Timer1;

private:
    void Form_Load();
    void InitBar();

    const std::chrono::milliseconds tick_;
    qint16 steps_ = 0;
    qint16 ticks_ = 0;
};

}  // namespace seerlex
