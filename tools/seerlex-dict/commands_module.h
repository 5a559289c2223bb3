#pragma once

// The module that holds the tool's commands, as the tool loads it. No Qt here: the tool that
// includes this answers its quick searches without loading Qt.

namespace seerlex {
// Exit statuses: 0 done, 1 the command failed (bad input, a damaged file), 2 wrong usage.
constexpr int kFailed = 1;
constexpr int kUsageError = 2;
}  // namespace seerlex

// Runs the tool as a main function would, and returns its exit status.
extern "C" int seerlex_dict_main(int argc, char** argv);
inline constexpr const char* kCommandsEntry = "seerlex_dict_main";
