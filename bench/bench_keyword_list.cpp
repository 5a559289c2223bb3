// Figure 2: filling the keyword list with the whole dictionary, at load and again when the
// search box is emptied, against reading the keys with bare SQLite into a vector.
#include "bench_dictionary.h"
#include "figures.h"

#include "dictionary/keyword_list.h"
#include "dictionary/mod_db.h"
#include "dictionary/search_panel.h"
#include "platform/services.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace seerlex;

namespace {

// The generated dictionary as the program's own: psychic.dll in the application folder.
void useGeneratedDictionary()
{
    const QString path = bench::generatedDictionary(bench::kFullSize);
    const QString folder = QFileInfo(path).path();
    QFile::copy(path, folder + QStringLiteral("/psychic.dll"));
    services().applicationFolderOverride = folder;
}

// Each benchmark times its reading and filling only; dropping what it built is left out.
void BM_FloorBareSqliteKeys(benchmark::State& state)
{
    const QString path = bench::generatedDictionary(bench::kFullSize);
    for (auto _ : state) {
        std::vector<std::string> keys = bench::bareKeys(path);
        benchmark::DoNotOptimize(keys.data());
        state.PauseTiming();
        keys = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloorBareSqliteKeys)->Unit(benchmark::kMillisecond);

// Where the time of a fill goes: opening the recordset reads every row.
void BM_OpenRecordset(benchmark::State& state)
{
    const QString path = bench::generatedDictionary(bench::kFullSize);
    for (auto _ : state) {
        auto d = std::make_unique<Dictionary>(openTable(path));
        benchmark::DoNotOptimize(d->rs->RecordCount());
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRecordset)->Unit(benchmark::kMillisecond);

void BM_LoadFill(benchmark::State& state)
{
    useGeneratedDictionary();
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<SearchPanel>();
        state.ResumeTiming();
        panel->FillKeywords(SearchPanel::Fill::Load);
        benchmark::DoNotOptimize(panel->lstKeys->count());
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFill)->Unit(benchmark::kMillisecond);

// The refill empties the full list first: that is part of it.
void BM_Refill(benchmark::State& state)
{
    useGeneratedDictionary();
    SearchPanel panel;
    panel.FillKeywords(SearchPanel::Fill::Load);
    for (auto _ : state) {
        panel.FillKeywords(SearchPanel::Fill::Refill);
        benchmark::DoNotOptimize(panel.lstKeys->count());
    }
}
BENCHMARK(BM_Refill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runFigures(argc, argv,
                             {{"2. load fill of the list, 32,768 keys", "BM_LoadFill", "BM_FloorBareSqliteKeys", 2},
                              {"2. refill of the list, 32,768 keys", "BM_Refill", "BM_FloorBareSqliteKeys", 2}});
}
