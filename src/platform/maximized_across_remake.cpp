#include "maximized_across_remake.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace seerlex {

namespace {

class MaximizedKeeper : public QObject {
public:
    explicit MaximizedKeeper(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange && window_->internalWinId()) {
            // The new window starts with no state of its own and is not mapped yet: told now, the
            // window manager maps it maximised. It takes the normal size first, which the window
            // manager keeps for when it is no longer maximised.
            if (QWindow* handle = window_->windowHandle(); handle && window_->isMaximized()) {
                handle->setGeometry(window_->normalGeometry());
                handle->setWindowStates(window_->windowState());
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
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
