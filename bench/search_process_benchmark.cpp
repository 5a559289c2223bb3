// Figure 4: `seerlex-dict search` as a whole process, start to end, against the sqlite3 shell
// answering the same question on the same 32,768-entry file. Both write to /dev/null.
#include "bench_dictionary.h"
#include "figures.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

using namespace seerlex;

namespace {

// Runs a program found on the PATH or by its path and waits for it; its exit status, or -1.
int runProcess(const std::vector<std::string>& command)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void runEach(benchmark::State& state, const std::vector<std::string>& command)
{
    for (auto _ : state) {
        if (runProcess(command) != 0) {
            state.SkipWithError("the command failed");
            return;
        }
    }
}

std::string dictionary() { return bench::generatedDictionary(bench::kFullSize).toStdString(); }

std::string tool()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("seerlex-dict")).toStdString();
}

void BM_SeerlexDictSearch(benchmark::State& state) { runEach(state, {tool(), "search", "--exact", "aura", dictionary()}); }
BENCHMARK(BM_SeerlexDictSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloorSqliteShell(benchmark::State& state)
{
    runEach(state, {"sqlite3", dictionary(), "SELECT Key FROM psychic WHERE Key LIKE 'aura%'"});
}
BENCHMARK(BM_FloorSqliteShell)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same search where the tool hands it to its commands module, which loads Qt Core: what a
// search costs that the tool cannot answer with SQLite alone (a term that is not ASCII, say).
void BM_SeerlexDictSearchThroughModule(benchmark::State& state)
{
    runEach(state, {tool(), "search", "--exact", "--", "aura", dictionary()});
}
BENCHMARK(BM_SeerlexDictSearchThroughModule)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runFigures(argc, argv,
                             {{"4. seerlex-dict search, whole process", "BM_SeerlexDictSearch", "BM_FloorSqliteShell", 1},
                              {"4. the same through the commands module", "BM_SeerlexDictSearchThroughModule", "BM_FloorSqliteShell"}});
}
