// The update's merge against the per-record scan it replaces: 32,768 new records into a
// dictionary of 32,768, on real files. Both run the whole update (open, read, append, commit in
// one transaction); only the way a link is looked up differs. The ratio is printed at the end.
#include "dictionary/dictionary_file.h"
#include "dictionary/mod_db.h"
#include "update/merge.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <map>
#include <memory>

#include <unistd.h>

using namespace seerlex;

namespace {

std::vector<Entry> entries(int count, const QString& prefix)
{
    std::vector<Entry> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.push_back({QStringLiteral("%1 %2").arg(prefix).arg(i),
                          QStringLiteral("https://www.example.org/%1/%2.html").arg(prefix).arg(i)});
    return result;
}

// A dictionary and an update file of `size` records each, no link in both; made once per size.
struct Files {
    QTemporaryDir dir;
    QString dictionary = dir.filePath(QStringLiteral("psychic.dll"));
    QString update = dir.filePath(QStringLiteral("update.dll"));
    QString work = dir.filePath(QStringLiteral("work.dll"));

    explicit Files(int size)
    {
        writeDictionaryFile(dictionary, entries(size, QStringLiteral("term")), kBaseMarker);
        writeDictionaryFile(update, entries(size, QStringLiteral("new")), kUpdateMarker);
    }
    static Files& of(int size)
    {
        static std::map<int, std::unique_ptr<Files>> made;
        auto& files = made[size];
        if (!files)
            files = std::make_unique<Files>(size);
        return *files;
    }
    // Each run merges into a fresh copy of the dictionary.
    void freshWork() const
    {
        QFile::remove(work);
        QFile::copy(dictionary, work);
    }
};

// The per-record scan: for every update record the dictionary is walked from its first record
// (appended records included) until the link is found, and the record appended when it is not.
int scanningMerge(const QString& updatePath, const QString& dictionaryPath)
{
    std::unique_ptr<Connection> updateCn;
    std::unique_ptr<Recordset> update;
    OpenConnection(updateCn, updatePath, Trust::Untrusted);
    OpenRecordset(update, *updateCn, kSelectAll);
    std::unique_ptr<Connection> dictionaryCn;
    std::unique_ptr<Recordset> dictionary;
    OpenConnection(dictionaryCn, dictionaryPath);
    dictionaryCn->BeginTrans();
    OpenRecordset(dictionary, *dictionaryCn, kSelectAll);

    int appended = 0;
    update->MoveFirst();
    for (int i = 0; i < update->RecordCount(); ++i) {
        if (update->Text(QStringLiteral("Names")) != kUpdateMarker)
            break;
        const QString sought = update->Text(QStringLiteral("Link")).value_or(QString());
        bool found = false;
        if (dictionary->RecordCount() != 0) {
            dictionary->MoveFirst();
            for (int j = 0; j < dictionary->RecordCount() && !found; ++j) {
                found = dictionary->Text(QStringLiteral("Link")) == sought;
                dictionary->MoveNext();
            }
        }
        if (!found) {
            dictionary->AddNew();
            dictionary->SetField(QStringLiteral("Names"), kUpdateMarker);
            dictionary->SetField(QStringLiteral("Key"), update->Text(QStringLiteral("Key")).value_or(QString()));
            dictionary->SetField(QStringLiteral("Link"), sought);
            dictionary->Update();
            ++appended;
        }
        update->MoveNext();
    }
    dictionaryCn->CommitTrans();
    return appended;
}

template <typename Merge>
void run(benchmark::State& state, Merge merge)
{
    const int size = int(state.range(0));
    const Files& files = Files::of(size);
    for (auto _ : state) {
        state.PauseTiming();
        files.freshWork();
        state.ResumeTiming();
        const int appended = merge(files);
        if (appended != size)
            state.SkipWithError("not every record was appended");
    }
    state.counters["records"] = size;
}

void BM_SetMerge(benchmark::State& state)
{
    // The result is twice the program's limit; the limit is a rule of the program, not of the merge.
    run(state, [&](const Files& f) {
        return mergeUpdateFile(f.update, f.work, {kMaxRecords, 2 * kMaxRecords}).appended;
    });
}

void BM_ScanningMerge(benchmark::State& state)
{
    run(state, [](const Files& f) { return scanningMerge(f.update, f.work); });
}

BENCHMARK(BM_SetMerge)->Arg(4096)->Arg(kMaxRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
// The scan costs the product of the two counts: one run of each size is plenty.
BENCHMARK(BM_ScanningMerge)->Arg(4096)->Arg(kMaxRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Prints, after the table, how many times longer the scan takes than the set at each size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times_[std::stoi(r.run_name.args)][r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void printRatios() const
    {
        for (const auto& [size, byMerge] : times_) {
            const auto set = byMerge.find("BM_SetMerge");
            const auto scan = byMerge.find("BM_ScanningMerge");
            if (set != byMerge.end() && scan != byMerge.end())
                std::printf("%d new records into %d: scan %.0f ms, set %.0f ms, scan/set = %.0f\n", size, size,
                            scan->second, set->second, scan->second / set->second);
        }
    }

private:
    std::map<int, std::map<std::string, double>> times_;  // by size, then by benchmark
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
