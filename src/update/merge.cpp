#include "merge.h"

#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_replacement.h"
#include "dictionary/entry_rules.h"
#include "dictionary/file_version.h"
#include "dictionary/mod_db.h"
#include "platform/error.h"
#include "platform/steps.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace seerlex {

namespace {

const QString kNames = QStringLiteral("Names");
const QString kKey = QStringLiteral("Key");
const QString kLink = QStringLiteral("Link");

QString notUpdated(const QString& why) { return kNotUpdated + why; }

QString number(int n) { return QLocale(QLocale::English).toString(n); }

// Runs a step on the dictionary; its failure becomes the user's message, saying what failed.
template <typename Step>
void onDictionary(const QString& failing, Step&& step)
{
    try {
        std::forward<Step>(step)();
    } catch (const DictionaryFault&) {
        throw;
    } catch (const DamagedFile& damaged) {
        // Whatever the step: a damaged dictionary is one that cannot be read.
        throw DictionaryFault(QStringLiteral("It cannot be read"), damaged.text());
    } catch (const Error& error) {
        throw DictionaryFault(failing, error.text());
    }
}

// Runs a step that reads the update file: false when it failed. A file that asks more than a file
// from outside may, however sound, is refused for that, not taken for one with nothing to give.
template <typename Step>
bool readingUpdate(Step&& step)
{
    std::optional<QString> limit;
    const bool done = tryStep([&] {
        try {
            std::forward<Step>(step)();
        } catch (const ReadLimitReached& reached) {
            limit = reached.text();
        }
    });
    if (limit)
        throw Error(notUpdated(QStringLiteral("The update file is refused: %1").arg(*limit)));
    return done;
}

// Why an update file's psychic table may not be read, or nothing: nothing of the file but its
// stored rows is ever run.
QString tableProblem(Connection& update)
{
    const QString type = psychicTableKind(update);
    if (type.isEmpty())
        return QStringLiteral("It holds no psychic table");
    if (type == u"view")
        return QStringLiteral("Its psychic table is a view; an update file holds rows, not queries");
    if (type != u"table")
        return QStringLiteral("Its psychic table is not an ordinary table");
    return {};
}

// The file beside the update file that holds part of it, or nothing. The update file is read as
// it lies on disk: rows still in its write-ahead log would be missed, and a change its journal
// would roll back read half-made, while the merge said all went well. Each is known by the
// header SQLite writes at its start; a log with no frame after its header, or a journal left
// empty or blanked, holds nothing. One that cannot be read may hold part of it all the same.
// SQLite keeps them beside the file a link leads to.
struct PartBeside {
    QString name;
    QString unreadable;  // why it cannot be read, where it cannot
};
std::optional<PartBeside> partLeftBeside(const QString& updatePath)
{
    const QString target = QFileInfo(updatePath).canonicalFilePath();
    const QString base = target.isEmpty() ? updatePath : target;
    const struct {
        const char* suffix;
        QByteArray magic;
        qint64 headerBytes;
    } sides[] = {{"-wal", QByteArray::fromHex("377f0682"), 32},
                 {"-wal", QByteArray::fromHex("377f0683"), 32},
                 {"-journal", QByteArray::fromHex("d9d505f920a163d7"), 0}};
    for (const auto& side : sides) {
        // Only a regular file is read: opening a FIFO put there would wait for good.
        const QFileInfo info(base + QLatin1String(side.suffix));
        if (!info.isFile() || info.size() <= side.headerBytes)
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            // Gone meanwhile, as a log goes when the last program that has the file open closes it.
            if (!QFileInfo::exists(info.filePath()))
                continue;
            return PartBeside{info.fileName(), file.errorString()};
        }
        if (file.read(side.magic.size()) == side.magic)
            return PartBeside{info.fileName(), {}};
    }
    return std::nullopt;
}

// The folder a user's own copy goes into, made when missing; the system's reason when it cannot be.
void makeFolderFor(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    std::error_code failed;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failed);
    if (failed)
        throw DictionaryFault(QStringLiteral("It cannot be written"),
                              QStringLiteral("Cannot make the folder \"%1\": %2")
                                  .arg(folder, QString::fromStdString(failed.message())));
}

// How many rows the update file's table holds, counted up to one past the limit, so that no
// more than that is ever read.
int boundedCount(Connection& update, int limit)
{
    std::unique_ptr<Recordset> counted;
    OpenRecordset(counted, update,
                  QStringLiteral("SELECT count(*) AS n FROM (SELECT 1 FROM psychic LIMIT %1)").arg(limit + 1));
    return counted->Field(QStringLiteral("n")).toInt();
}

// Every record of the update file, checked whole before the dictionary is touched.
std::vector<Entry> markedRecords(Recordset& update, const MergeLimits& limits)
{
    const int count = update.RecordCount();
    if (count == 0)
        throw Error(kNothingToUpdate);
    if (count > limits.updateRecords)
        throw Error(notUpdated(QStringLiteral("The update file holds %1 records; it may hold at most %2")
                                   .arg(number(count), number(limits.updateRecords))));
    if (!update.hasField(kNames) || !update.hasField(kKey) || !update.hasField(kLink))
        throw Error(kWrongFile);
    std::vector<Entry> records;
    records.reserve(count);
    update.MoveFirst();
    for (int i = 0; i < count; ++i) {
        const auto names = update.Text(kNames);
        const auto key = update.TextUtf8(kKey);
        const auto link = update.TextUtf8(kLink);
        if (names != kUpdateMarker || !key || !link)
            throw Error(kWrongFile);
        records.push_back({QString::fromUtf8(*key), QString::fromUtf8(*link)});
        update.MoveNext();
    }
    // A file marked as an update throughout, then each entry as it lies in the file.
    update.MoveFirst();
    for (int i = 0; i < count; ++i) {
        const QString problem = entryProblem(*update.TextUtf8(kKey), *update.TextUtf8(kLink));
        if (!problem.isEmpty())
            throw Error(notUpdated(QStringLiteral("Record %1 of the update file is refused: %2").arg(number(i + 1), problem)));
        update.MoveNext();
    }
    return records;
}

// The records whose links the dictionary does not hold yet, each link once, in file order.
std::vector<Entry> missingFrom(Recordset& dictionary, const std::vector<Entry>& records)
{
    // Links are compared as the files hold them, in UTF-8: the dictionary's are looked at where
    // the recordset keeps them, with no text made of each.
    std::vector<QByteArray> recordLinks;
    recordLinks.reserve(records.size());
    for (const Entry& record : records)
        recordLinks.push_back(record.link.toUtf8());
    const int count = dictionary.RecordCount();
    QSet<QByteArrayView> links;
    links.reserve(count + qsizetype(records.size()));
    if (count != 0) {
        dictionary.MoveFirst();
        for (int i = 0; i < count; ++i) {
            if (const auto link = dictionary.TextUtf8(kLink))
                links.insert(*link);
            dictionary.MoveNext();
        }
    }
    std::vector<Entry> missing;
    for (size_t i = 0; i < records.size(); ++i) {
        if (links.contains(recordLinks[i]))
            continue;
        links.insert(recordLinks[i]);
        missing.push_back(records[i]);
    }
    return missing;
}

void append(Recordset& dictionary, const std::vector<Entry>& records)
{
    for (const Entry& record : records) {
        dictionary.AddNew();
        dictionary.SetField(kNames, kUpdateMarker);
        dictionary.SetField(kKey, record.key);
        dictionary.SetField(kLink, record.link);
        dictionary.Update();
    }
}

MergeResult mergeInto(Connection& dictionary, const std::vector<Entry>& records, const MergeLimits& limits)
{
    // One transaction, so the file gets the whole update or, on any failure, nothing of it.
    onDictionary(QStringLiteral("It cannot be written"), [&] { dictionary.BeginTrans(); });
    try {
        std::unique_ptr<Recordset> table;
        std::vector<Entry> missing;
        onDictionary(QStringLiteral("It cannot be read"), [&] {
            OpenRecordset(table, dictionary, kSelectAll);
            missing = missingFrom(*table, records);
        });
        const int total = table->RecordCount() + int(missing.size());
        // A dictionary past the limit already (a user's copy brought up to date with a larger
        // system dictionary) takes an update that adds nothing.
        if (!missing.empty() && total > limits.dictionaryRecords)
            throw Error(notUpdated(QStringLiteral("It would hold %1 records; it may hold at most %2")
                                       .arg(number(total), number(limits.dictionaryRecords))));
        onDictionary(QStringLiteral("It cannot be written"), [&] {
            append(*table, missing);
            dictionary.CommitTrans();
        });
        return {int(missing.size()), total};
    } catch (...) {
        skipFailing([&] { dictionary.RollbackTrans(); });
        throw;
    }
}

// The update file's records, each checked, read under the limits on update files.
std::vector<Entry> readUpdateFile(const QString& updatePath, const MergeLimits& limits)
{
    std::unique_ptr<Connection> cn;
    // A file that is no dictionary file, or a damaged one, has nothing to give.
    if (!readingUpdate([&] { OpenConnection(cn, updatePath, Trust::Untrusted); }))
        throw Error(kNothingToUpdate);
    QString problem;
    int count = 0;
    if (!readingUpdate([&] {
            problem = tableProblem(*cn);
            if (problem.isEmpty())
                count = boundedCount(*cn, limits.updateRecords);
        }))
        throw Error(kNothingToUpdate);
    if (!problem.isEmpty())
        throw Error(problem == u"It holds no psychic table" ? kNothingToUpdate : notUpdated(problem));
    if (count > limits.updateRecords)
        throw Error(notUpdated(QStringLiteral("The update file holds more than %1 records; it may hold at most %1")
                                   .arg(number(limits.updateRecords))));
    std::unique_ptr<Recordset> rs;
    if (!readingUpdate([&] { OpenRecordset(rs, *cn, kSelectAll); }))
        throw Error(kNothingToUpdate);
    return markedRecords(*rs, limits);
}

}  // namespace

DictionaryFault::DictionaryFault(const QString& failing, const QString& reason)
    : Error(notUpdated(failing + QStringLiteral(": ") + reason)), failing(failing), reason(reason)
{
}

MergeResult mergeUpdateFile(const QString& updatePath, const QString& dictionaryPath, const MergeLimits& limits,
                            const QString& into)
{
    std::vector<Entry> records;
    {
        // Only a regular file is opened; anything else is refused at once.
        if (QFileInfo(updatePath).exists() && !QFileInfo(updatePath).isFile())
            throw Error(notUpdated(QStringLiteral("The update file is not a regular file")));
        const auto versionOf = [&] { return std::pair(FileVersion::of(updatePath), changeCounterOf(updatePath)); };
        const auto before = versionOf();
        if (const auto part = partLeftBeside(updatePath)) {
            if (!part->unreadable.isEmpty())
                throw Error(notUpdated(QStringLiteral("Part of the update file may be in \"%1\" beside it, which cannot "
                                                      "be read: %2")
                                           .arg(part->name, part->unreadable)));
            throw Error(notUpdated(QStringLiteral("Part of the update file is still in \"%1\" beside it; close the "
                                                  "program that writes it, then update again")
                                       .arg(part->name)));
        }
        // Read without locks, a file another program writes meanwhile could give a set of rows it
        // never held at any one time, or seem damaged: either way, that is what is said.
        const auto changedMeanwhile = [&] {
            return !(versionOf() == before) || partLeftBeside(updatePath).has_value();
        };
        const Error changed(notUpdated(
            QStringLiteral("The update file changed while it was read; close the program that writes it, then update again")));
        try {
            records = readUpdateFile(updatePath, limits);
        } catch (const Error&) {
            if (changedMeanwhile())
                throw changed;
            throw;
        }
        if (changedMeanwhile())
            throw changed;
    }
    const QString written = QStringLiteral("It cannot be written");
    // The folder for a user's own copy is made only once the update file has passed its checks.
    if (!into.isEmpty() && into != dictionaryPath)
        makeFolderFor(into);
    std::unique_ptr<DictionaryReplacement> next;
    onDictionary(written, [&] {
        // A user's copy that another program has made since the update was chosen is merged into
        // as it is, not made anew over it.
        next = std::make_unique<DictionaryReplacement>(into.isEmpty() ? dictionaryPath : into, dictionaryPath,
                                                       DictionaryReplacement::Existing::Extend);
    });
    std::unique_ptr<Connection> dictionary;
    onDictionary(QStringLiteral("It cannot be read"), [&] { next->openScratch(dictionary); });
    const MergeResult merged = mergeInto(*dictionary, records, limits);
    dictionary.reset();
    onDictionary(written, [&] { next->commit(); });
    return merged;
}

MergeResult mergeUpdate(Recordset& update, Connection& dictionary, const MergeLimits& limits)
{
    return mergeInto(dictionary, markedRecords(update, limits), limits);
}

}  // namespace seerlex
