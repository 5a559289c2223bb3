#include "maximized_across_remake.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace seerlex {

namespace {

class MaximizedKeeper : public QObject {
public:
    MaximizedKeeper(QWidget* window) : QObject(window), window_(window), normal_(window->normalGeometry())
    {
        window->installEventFilter(this);
        // The remake comes with the new widget's first show, at the next turn of the event loop;
        // a window manager that keeps the state leaves nothing to do, and the keeper goes.
        QTimer::singleShot(kWaitMs, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange && window_->internalWinId()) {
            remade_ = true;
        } else if (event->type() == QEvent::WindowStateChange && remade_) {
            // The first state the new window reports is the window manager's, not the user's.
            if (!window_->isMaximized() && !window_->isMinimized()) {
                window_->setGeometry(normal_);
                window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
            }
            deleteLater();
        }
        return false;
    }

private:
    static constexpr int kWaitMs = 3000;
    QWidget* window_;
    QRect normal_;
    bool remade_ = false;
};

}  // namespace

void keepMaximizedAcrossRemake(QWidget* window)
{
    if (window->isMaximized())
        new MaximizedKeeper(window);
}

}  // namespace seerlex
