#pragma once

#include <optional>

namespace seerlex {

// The program's few options, answered before any window or display is needed: --help and
// --version print and end the program; an option neither the program nor Qt knows is wrong
// usage. Returns the exit status when the program is to end at once, nothing when it is to run.
std::optional<int> answerCommandLine(int argc, const char* const* argv);

}  // namespace seerlex
