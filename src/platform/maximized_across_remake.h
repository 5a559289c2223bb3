#pragma once

class QWidget;

namespace seerlex {

// A widget that draws with OpenGL, joining a window made for plain drawing, has Qt make the
// window anew; the window manager meets the new one as a normal window, and a maximised window
// would come back unmaximised, the size of the screen, with its normal size lost. Called just
// before such a widget joins `window`: a maximised window is maximised again, with its normal
// size, once it has been made anew.
void keepMaximizedAcrossRemake(QWidget* window);

}  // namespace seerlex
