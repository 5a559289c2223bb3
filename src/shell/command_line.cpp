#include "command_line.h"

#include <cstdio>
#include <algorithm>
#include <string_view>

namespace seerlex {

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "Usage: seerlex [OPTION]...\n"
    "A dictionary of psychic, paranormal and spiritual terms, in a window.\n"
    "\n"
    "  -h, --help      print this help and exit\n"
    "  -v, --version   print the version and exit\n"
    "\n"
    "Qt's own options (such as -platform, -style or --webEngineArgs) are accepted as well.\n"
    "Run 'seerlex-dict where' to see which dictionary file the program uses.\n";

// The options that Qt's application classes take for themselves; those in the first list take
// a value as the next argument (or after '='). Each may be written with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session",       "style",         "stylesheet", "display",       "geometry",
    "qmljsdebugger", "name",         "title",         "visual",     "fontengine",
};
constexpr std::string_view kQtOptionsAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

std::string_view optionName(std::string_view arg)
{
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

template <size_t N>
bool among(std::string_view name, const std::string_view (&names)[N])
{
    return std::ranges::find(names, name) != std::end(names);
}

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--webEngineArgs")
            break;  // the rest belongs to the web engine
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "-v" || arg == "--version") {
            std::fputs("seerlex " SEERLEX_VERSION "\n", stdout);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--webEngineArgs")
            break;
        const bool option = arg.size() > 1 && arg[0] == '-';
        const std::string_view name = option ? optionName(arg) : std::string_view();
        if (option && among(name, kQtOptionsWithValue)) {
            if (arg.find('=') == std::string_view::npos)
                ++i;
            continue;
        }
        if (option && among(name, kQtOptionsAlone) && arg.find('=') == std::string_view::npos)
            continue;
        std::fprintf(stderr, option ? "seerlex: unknown option '%s'\n\n" : "seerlex: unexpected argument '%s'\n\n",
                     argv[i]);
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    return std::nullopt;
}

}  // namespace seerlex
