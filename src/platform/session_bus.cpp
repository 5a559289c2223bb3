#include "session_bus.h"

#include <QDBusConnection>

namespace seerlex {

std::jthread connectToSessionBusAhead()
{
    // Qt keeps the connection; a later call, from any thread, gets it made.
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

}  // namespace seerlex
