#include "session_bus.h"

#include "worker_core.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace seerlex {

bool sessionBusCanBeFound(const QProcessEnvironment& environment, const QStringList& launcherFolders)
{
    if (!environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).isEmpty())
        return true;
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus"))))
        return true;
    for (const QString& folder : launcherFolders) {
        const QFileInfo launcher(QDir(folder).filePath(QStringLiteral("dbus-launch")));
        if (launcher.isFile() && launcher.isExecutable())
            return true;
    }
    return false;
}

void skipSessionBusSearchWhereThereIsNone()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The D-Bus library looks for the launcher in its own folder, then along the path (or the
    // system's default path); an empty entry is the working folder.
    QStringList folders{QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
    folders += environment.value(QStringLiteral("PATH")).split(QDir::listSeparator());
    if (!sessionBusCanBeFound(environment, folders))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");  // a transport no library knows
}

std::jthread connectToSessionBusAhead()
{
    // Only the desktop platforms have the accessibility support that waits for the bus. On the
    // others the program never waits for it, and must not wait at exit for a bus that is stuck.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return {};
    // Qt keeps the connection; a later call, from any thread, gets it made.
    return std::jthread(offThisCore([] { QDBusConnection::sessionBus(); }));
}

}  // namespace seerlex
