#pragma once

class QWidget;

namespace seerlex {

// A widget that draws with OpenGL, joining a window made for plain drawing, has Qt make the
// window anew, and Qt 6.4 does not hand the new window the old one's state: the window manager
// meets it as a normal window, and a maximised window would come back unmaximised, the size of
// the screen, with its normal size lost. Called just before such a widget joins `window`: the new
// window is told it is maximised before it is mapped.
void keepMaximizedAcrossRemake(QWidget* window);

}  // namespace seerlex
