#include "session_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace seerlex {

std::jthread connectToSessionBusAhead()
{
    // Only the desktop platforms have the accessibility support that waits for the bus. On the
    // others the program never waits for it, and must not wait at exit for a bus that is stuck.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return {};
    // Qt keeps the connection; a later call, from any thread, gets it made.
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

}  // namespace seerlex
