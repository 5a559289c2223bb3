#pragma once

#include <QRect>

class QWidget;

namespace seerlex {

// The layout is drawn in twips, 1/1440 of a logical inch, as the text is sized in points. Qt lays
// out in logical pixels: 15 twips each at 96 dots per inch, which Qt scales for high-DPI screens
// itself; fewer where the desktop enlarges text through the logical DPI alone (a forced font DPI,
// Xft.dpi with Qt's scaling rounded down or off), so that the layout grows with the text.
int toPixels(int twips);
int toTwips(int pixels);

// Places a widget at a rectangle given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// Size and position setters in twips; a negative size is refused with an Error, as a
// window system refuses it, so that step-skipping handlers pass over it.
void setLeftTwips(QWidget* widget, int left);
void setTopTwips(QWidget* widget, int top);
void setWidthTwips(QWidget* widget, int width);
void setHeightTwips(QWidget* widget, int height);

int leftTwips(const QWidget* widget);
int topTwips(const QWidget* widget);
int widthTwips(const QWidget* widget);
int heightTwips(const QWidget* widget);

// The outer (frame) size of a top-level window, in twips.
int outerWidthTwips(const QWidget* window);
int outerHeightTwips(const QWidget* window);

}  // namespace seerlex
