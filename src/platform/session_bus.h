#pragma once

#include <thread>

namespace seerlex {

// Connects to the desktop's session bus on a worker thread. Qt's accessibility support connects
// to it when the first control gets its text, and the program would wait there for the bus
// (many milliseconds where the bus must be looked for and is not found); made ahead, the
// connection is ready by then. Needs the application object; joined when the result goes.
// On a platform without that support (offscreen, for one) nothing is started.
std::jthread connectToSessionBusAhead();

}  // namespace seerlex
