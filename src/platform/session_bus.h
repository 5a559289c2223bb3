#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <thread>

namespace seerlex {

// Whether the D-Bus library could find a session bus for a process with this environment: one
// named by DBUS_SESSION_BUS_ADDRESS, the user's bus in XDG_RUNTIME_DIR, or one that `dbus-launch`,
// looked for in `launcherFolders`, could find or start.
bool sessionBusCanBeFound(const QProcessEnvironment& environment, const QStringList& launcherFolders);

// Where no session bus can be found, names one that cannot be connected to, before any thread
// starts. Otherwise every connection the program tries (Qt's accessibility support makes one as
// the main window is built) has the D-Bus library fork the program and search the path for
// `dbus-launch`, to fail all the same. With a bus, or a way to one, nothing changes.
void skipSessionBusSearchWhereThereIsNone();

// Connects to the desktop's session bus on a worker thread. Qt's accessibility support connects
// to it when the first control gets its text, and the program would wait there for the bus;
// made ahead, the connection is ready by then, or nearly. Needs the application object; joined
// when the result goes. On a platform without that support (offscreen, for one) nothing is
// started.
std::jthread connectToSessionBusAhead();

}  // namespace seerlex
