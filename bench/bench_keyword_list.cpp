// Filling the keyword list with the whole dictionary, against reading the keys with bare SQLite.
#include "bench_dictionary.h"

#include "dictionary/keyword_list.h"
#include "dictionary/mod_db.h"
#include "dictionary/search_panel.h"
#include "platform/services.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace seerlex;

namespace {

void useDictionary(const QString& path) { services().applicationFolderOverride = QFileInfo(path).path(); }

void BM_FloorBareSqliteKeys(benchmark::State& state)
{
    const QString path = bench::generatedDictionary(bench::kFullSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::bareKeys(path));
}
BENCHMARK(BM_FloorBareSqliteKeys)->Unit(benchmark::kMillisecond);

// Where the time of a fill goes: opening the recordset reads every row.
void BM_OpenRecordset(benchmark::State& state)
{
    const QString path = bench::generatedDictionary(bench::kFullSize);
    for (auto _ : state) {
        const Dictionary d = openTable(path);
        benchmark::DoNotOptimize(d.rs->RecordCount());
    }
}
BENCHMARK(BM_OpenRecordset)->Unit(benchmark::kMillisecond);

void BM_LoadFill(benchmark::State& state)
{
    const QString path = bench::generatedDictionary(bench::kFullSize);
    QFile::copy(path, QFileInfo(path).path() + QStringLiteral("/psychic.dll"));
    useDictionary(path);
    for (auto _ : state) {
        SearchPanel panel;
        panel.FillKeywords(SearchPanel::Fill::Load);
        benchmark::DoNotOptimize(panel.lstKeys->count());
    }
}
BENCHMARK(BM_LoadFill)->Unit(benchmark::kMillisecond);

void BM_Refill(benchmark::State& state)
{
    const QString path = bench::generatedDictionary(bench::kFullSize);
    QFile::copy(path, QFileInfo(path).path() + QStringLiteral("/psychic.dll"));
    useDictionary(path);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
