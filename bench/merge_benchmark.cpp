// Figure 3: the update, 32,768 new records into a dictionary of 32,768, on real files: the
// program's merge against a bare SQL statement on SQLite (the floor), and against the per-record
// scan it replaces. The merge and the scan run the whole update (open, read, append, commit in one
// transaction); only the way a link is looked up differs.
#include "figures.h"

#include "dictionary/dictionary_file.h"
#include "dictionary/mod_db.h"
#include "platform/vector_registers.h"
#include "update/merge.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include <sqlite3.h>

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

// The floor: the same update as one bare SQL statement in one transaction, straight on SQLite.
// (It takes a link repeated in the update file twice; the generated files repeat none.)
int bareSqlMerge(const QString& updatePath, const QString& dictionaryPath)
{
    clearVectorUpperHalves();  // as the merge's own SQLite calls do
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dictionaryPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    const QByteArray sql = QStringLiteral("ATTACH DATABASE '%1' AS update_file;"
                                          "BEGIN IMMEDIATE;"
                                          "INSERT INTO main.psychic (Names, Key, Link)"
                                          " SELECT 'astro', Key, Link FROM update_file.psychic"
                                          " WHERE Link NOT IN (SELECT Link FROM main.psychic);")
                               .arg(QString(updatePath).replace(u'\'', QStringLiteral("''")))
                               .toUtf8();
    int appended = -1;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        appended = sqlite3_changes(db);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            appended = -1;
    }
    sqlite3_close(db);
    return appended;
}

void BM_SetMerge(benchmark::State& state)
{
    // The result is twice the program's limit; the limit is a rule of the program, not of the merge.
    run(state, [&](const Files& f) {
        return mergeUpdateFile(f.update, f.work, {kMaxRecords, 2 * kMaxRecords}).appended;
    });
}

void BM_BareSqlMerge(benchmark::State& state)
{
    run(state, [](const Files& f) { return bareSqlMerge(f.update, f.work); });
}

void BM_ScanningMerge(benchmark::State& state)
{
    run(state, [](const Files& f) { return scanningMerge(f.update, f.work); });
}

BENCHMARK(BM_SetMerge)->Arg(4096)->Arg(kMaxRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSqlMerge)->Arg(4096)->Arg(kMaxRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
// The scan costs the product of the two counts (100 s at full size): one run of each size.
BENCHMARK(BM_ScanningMerge)->Arg(4096)->Arg(kMaxRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto full = [](std::string name) { return name + "/" + std::to_string(kMaxRecords); };
    return bench::runFigures(
        argc, argv,
        {{"3. update, 32,768 new into 32,768, vs bare SQL", full("BM_SetMerge"), full("BM_BareSqlMerge"), 2, "", "ms", 1000},
         {"3. the per-record scan, vs the update", full("BM_ScanningMerge"), full("BM_SetMerge")}});
}
