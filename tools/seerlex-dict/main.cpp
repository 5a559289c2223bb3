// seerlex-dict: the dictionary maintainer's tool. Loading Qt Core takes longer than the sqlite3
// shell takes to answer a query, so the search it is most asked for is answered here, with SQLite
// alone, whenever that can be done for certain; every other command line goes to the commands
// module, which loads Qt.
#include "commands_module.h"
#include "quick_search.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

// The module's path relative to the tool's folder comes from the build; the tool is found
// through any link to it.
std::string commandsModule()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
    std::string path = length > 0 ? std::string(self, std::size_t(length)) : std::string();
    path.erase(path.find_last_of('/') + 1);
    return path + SEERLEX_DICT_COMMANDS;
}

int runCommands(int argc, char** argv)
{
    void* module = dlopen(commandsModule().c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = module ? reinterpret_cast<decltype(&seerlex_dict_main)>(dlsym(module, kCommandsEntry)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "seerlex-dict: %s\n", dlerror());
        return seerlex::kFailed;
    }
    return entry(argc, argv);
}

bool written(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Output that cannot be written is the commands' to report.
    if (const auto listed = seerlex::quickSearch(argc, argv); listed && written(*listed))
        return 0;
    return runCommands(argc, argv);
}
