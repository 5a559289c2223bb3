#pragma once

#include <optional>
#include <string>

namespace seerlex {

// `seerlex-dict search [--exact|--wildcard] TERM FILE` answered with SQLite alone: the keys
// listed, as the search command lists them, when it finds some and can tell for certain. Nothing
// for any other command line, and whenever the answer needs what only the commands module has:
// a term or a key that is not ASCII, an error to report, no key found.
std::optional<std::string> quickSearch(int argc, char** argv);

}  // namespace seerlex
