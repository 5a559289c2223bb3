#include "twips.h"

#include "error.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace seerlex {

namespace {

int logicalDpi()
{
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? std::max(1, qRound(screen->logicalDotsPerInchY())) : 96;
}

void refuseNegative(int value, const char* what)
{
    if (value < 0)
        throw Error(QStringLiteral("Invalid %1: %2 twips").arg(QLatin1String(what)).arg(value));
}
}  // namespace

// To the nearest: at 144 dots per inch a line of 195 twips is 19.5 pixels, and its text needs 20.
int toPixels(int twips) { return qRound(double(twips) * logicalDpi() / 1440); }
int toTwips(int pixels) { return qRound(double(pixels) * 1440 / logicalDpi()); }

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void setLeftTwips(QWidget* widget, int left) { widget->move(toPixels(left), widget->y()); }
void setTopTwips(QWidget* widget, int top) { widget->move(widget->x(), toPixels(top)); }

void setWidthTwips(QWidget* widget, int width)
{
    refuseNegative(width, "width");
    widget->resize(toPixels(width), widget->height());
}

void setHeightTwips(QWidget* widget, int height)
{
    refuseNegative(height, "height");
    widget->resize(widget->width(), toPixels(height));
}

int leftTwips(const QWidget* widget) { return toTwips(widget->x()); }
int topTwips(const QWidget* widget) { return toTwips(widget->y()); }
int widthTwips(const QWidget* widget) { return toTwips(widget->width()); }
int heightTwips(const QWidget* widget) { return toTwips(widget->height()); }

int outerWidthTwips(const QWidget* window) { return toTwips(window->frameGeometry().width()); }
int outerHeightTwips(const QWidget* window) { return toTwips(window->frameGeometry().height()); }

}  // namespace seerlex
