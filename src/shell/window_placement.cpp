#include "window_placement.h"

#include "platform/settings_store.h"
#include "platform/steps.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <optional>

namespace seerlex {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kGeometry[] = {QStringLiteral("MainWindowLeft"), QStringLiteral("MainWindowTop"),
                             QStringLiteral("MainWindowWidth"), QStringLiteral("MainWindowHeight")};
const QString kMaximized = QStringLiteral("MainWindowMaximized");

// The design size of the main window's client area: 1000x720 pixels at 96 dots per inch, larger
// where the layout is (see twips.h).
QSize designSize() { return {toPixels(15000), toPixels(10800)}; }
// Room left for the window manager's frame around it, which is not known before the window shows.
constexpr QSize kFrameAllowance(16, 64);

struct Placement {
    QRect geometry;  // of the client area, on the desktop
    bool maximized;
};

std::optional<Placement> remembered()
{
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = GetSetting(kSection, kGeometry[i]).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect geometry(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (!geometry.isValid())
        return std::nullopt;
    return Placement{geometry, GetSetting(kSection, kMaximized) == u"1"};
}

bool fitsAScreen(const QRect& geometry)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(geometry))
            return true;
    return false;
}

}  // namespace

bool placeMainWindow(QWidget* window)
{
    std::optional<Placement> last;
    skipFailing([&] { last = remembered(); });
    if (last && fitsAScreen(last->geometry)) {
        window->setGeometry(last->geometry);
        return last->maximized;
    }
    // A window closed maximised opens maximised again, even where its normal place is gone.
    const bool wasMaximized = last && last->maximized;
    const QSize design = designSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), design);
    // Where the design size does not fit, the window opens maximised; its normal size fits too.
    const QSize room = available.size() - kFrameAllowance;
    QRect normal(QPoint(0, 0), design.boundedTo(room));
    normal.moveCenter(available.center());
    window->setGeometry(normal);
    return wasMaximized || design.width() > room.width() || design.height() > room.height();
}

void rememberMainWindowPlacement(const QWidget* window)
{
    const bool maximized = window->isMaximized();
    const QRect g = maximized ? window->normalGeometry() : window->geometry();
    const int numbers[4] = {g.x(), g.y(), g.width(), g.height()};
    for (int i = 0; i < 4; ++i)
        SaveSetting(kSection, kGeometry[i], QString::number(numbers[i]));
    SaveSetting(kSection, kMaximized, maximized ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace seerlex
