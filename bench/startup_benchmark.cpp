// Figure 5: start-up on an X display (scripts/bench runs this under Xvfb). The real program,
// installed with a generated dictionary of 32,768 entries, from its start to its main window
// answering with the keyword list filled, and to the maker's home page loaded in the pane (served
// by the probe's proxy on 127.0.0.1), with the peak memory of the program and the web engine's
// helper processes. The floors: a bare Qt window, and a bare Qt WebEngine view loading the same
// page, which is also what the web engine costs by itself. The peer: GoldenDict, the desktop
// dictionary users already have (Debian's goldendict, no dictionaries), to its main window.
#include "bench_dictionary.h"
#include "figures.h"
#include "startup_probe.h"

#include "product/sites.h"


#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace seerlex;

namespace {

QString built(const QString& name) { return QDir(QCoreApplication::applicationDirPath()).filePath(name); }

// The program as installed: its executable and, beside it, its dictionary.
const QString& installedProgram()
{
    static QTemporaryDir folder;
    static const QString program = [] {
        const QString path = folder.filePath(QStringLiteral("seerlex"));
        QFile::copy(built(QStringLiteral("seerlex")), path);
        QFile::copy(built(QStringLiteral("seerlex-web-engine.so")), folder.filePath(QStringLiteral("seerlex-web-engine.so")));
        QFile::copy(bench::generatedDictionary(bench::kFullSize), folder.filePath(QStringLiteral("psychic.dll")));
        return path;
    }();
    return program;
}

// Each start with settings and an instance lock of its own, on the display, not offscreen.
void runStarts(benchmark::State& state, const QString& program, const QStringList& arguments, const QString& title,
               bool awaitPage)
{
    for (auto _ : state) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const bench::Startup start = bench::probeStartup(program, arguments, environment, title, awaitPage);
        if (start.windowMs < 0 || (awaitPage && start.pageMs < 0)) {
            state.SkipWithError("the program did not come up in time");
            return;
        }
        state.SetIterationTime(start.windowMs / 1000);
        state.counters["window_ms"] = start.windowMs;
        if (awaitPage)
            state.counters["page_ms"] = start.pageMs;
        state.counters["stall_ms"] = start.longestStallMs;
        state.counters["peak_rss_MiB"] = start.peakRssMiB;
        state.counters["peak_pss_MiB"] = start.peakPssMiB;
        state.counters["pss_before_engine_MiB"] = start.peakPssBeforeEngineMiB;
    }
}

void BM_Seerlex(benchmark::State& state) { runStarts(state, installedProgram(), {}, kCaption, true); }

void BM_FloorWindow(benchmark::State& state)
{
    runStarts(state, built(QStringLiteral("startup_floor_window")), {}, QStringLiteral("Start-up floor"), false);
}

void BM_FloorWebView(benchmark::State& state)
{
    runStarts(state, built(QStringLiteral("startup_floor_web")), {kMakerHomePage}, QStringLiteral("Start-up floor"), true);
}

void BM_GoldenDict(benchmark::State& state)
{
    const QString peer = QStandardPaths::findExecutable(QStringLiteral("goldendict"));
    if (peer.isEmpty()) {
        state.SkipWithError("peer not installed");
        for (auto _ : state) {
        }
        return;
    }
    runStarts(state, peer, {}, QStringLiteral("GoldenDict"), false);
}

// A start takes seconds: one per repetition, and the medians of the repetitions.
BENCHMARK(BM_Seerlex)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FloorWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FloorWebView)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_GoldenDict)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs an X display; scripts/bench runs it under Xvfb.\n");
        return 2;
    }
    // The probe finds a program's helper processes through the lists of children /proc keeps.
    if (!QFile::exists(QStringLiteral("/proc/thread-self/children"))) {
        std::fprintf(stderr, "bench_startup needs a kernel that lists children in /proc (CONFIG_PROC_CHILDREN).\n");
        return 2;
    }
    QApplication app(argc, argv);
    return bench::runFigures(
        argc, argv,
        {{"5. main window answering, list filled", "BM_Seerlex", "BM_FloorWindow", 1.5, "window_ms", "ms", 500},
         {"5. main window answering, vs GoldenDict", "BM_Seerlex", "BM_GoldenDict", 0.35, "window_ms", "ms"},
         {"5. longest unanswered ping, first 3 s", "BM_Seerlex", "BM_FloorWindow", 0, "stall_ms"},
         {"5. first page loaded in the pane", "BM_Seerlex", "BM_FloorWebView", 1.1, "page_ms"},
         {"5. peak memory of the process tree (RSS)", "BM_Seerlex", "BM_FloorWebView", 0, "peak_rss_MiB", "MiB"},
         {"5. peak memory of the process tree (PSS)", "BM_Seerlex", "BM_FloorWebView", 1.05, "peak_pss_MiB", "MiB"},
         {"5. PSS before the web engine, vs window", "BM_Seerlex", "BM_FloorWindow", 1.5, "pss_before_engine_MiB", "MiB", 0, "peak_pss_MiB"},
         {"5. GoldenDict's peak PSS", "BM_GoldenDict", "BM_FloorWindow", 0, "peak_pss_MiB", "MiB"},
         {"5. the web engine alone: page, vs window", "BM_FloorWebView", "BM_FloorWindow", 0, "page_ms", "ms", 0, "window_ms"},
         {"5. the web engine alone: PSS, vs window", "BM_FloorWebView", "BM_FloorWindow", 0, "peak_pss_MiB", "MiB"}});
}
