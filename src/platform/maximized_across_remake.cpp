#include "maximized_across_remake.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace seerlex {

namespace {

class MaximizedKeeper : public QObject {
public:
    explicit MaximizedKeeper(QWidget* window) : QObject(window), window_(window), normal_(window->normalGeometry())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange && window_->internalWinId() && !remade_) {
            remade_ = true;
            // The window manager tells of the new window as soon as it is mapped; one that kept
            // the state tells nothing, and the keeper goes before the user could change it.
            QTimer::singleShot(kWaitMs, this, &QObject::deleteLater);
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
    static constexpr int kWaitMs = 1500;
    QWidget* window_;
    QRect normal_;
    bool remade_ = false;
};

}  // namespace

void keepMaximizedAcrossRemake(QWidget* window)
{
    // Only a window made for plain drawing is made anew; once made for OpenGL it stays.
    const QWindow* handle = window->windowHandle();
    if (window->isMaximized() && handle && handle->surfaceType() == QSurface::RasterSurface)
        new MaximizedKeeper(window);
}

}  // namespace seerlex
