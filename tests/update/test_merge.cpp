// The merge of an update file into the dictionary, on real SQLite files: what is appended, what
// is refused, and that a refusal or failure leaves the dictionary exactly as it was.
#include "update_fixtures.h"

#include "dictionary/dictionary_rebase.h"
#include "dictionary/dictionary_replacement.h"
#include "dictionary/mod_db.h"
#include "platform/error.h"
#include "support/dictionary_files.h"
#include "update/merge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <functional>
#include <thread>

#include <grp.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace seerlex;
using namespace seerlex::test;
using namespace Qt::StringLiterals;

namespace {


Entry entry(const char* key, const char* link) { return {QString::fromUtf8(key), QString::fromUtf8(link)}; }

// The base dictionary of most cases: two entries marked as shipped.
const std::vector<Entry> kBase = {entry("Aura", "https://d.example/aura"), entry("Tarot", "https://d.example/tarot")};

Rows shipped(const std::vector<Entry>& entries)
{
    Rows rows;
    for (const Entry& e : entries)
        rows << QVariantList{kBaseMarker, e.key, e.link};
    return rows;
}

// What merging gives: the appended count, or the error text.
struct Outcome {
    std::optional<MergeResult> result;
    QString error;
};

Outcome merge(const std::function<MergeResult()>& run)
{
    try {
        return {run(), {}};
    } catch (const Error& e) {
        return {std::nullopt, e.text()};
    }
}

std::vector<Entry> numbered(int count, const QString& prefix)
{
    std::vector<Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries.push_back({QStringLiteral("%1 %2").arg(prefix).arg(i), QStringLiteral("https://u.example/%1/%2").arg(prefix).arg(i)});
    return entries;
}

// While it lives, another program changes the file at `path` in place with the statement `change`,
// once, as a reader of it has read `reads` pages. It comes in through SQLite's own table of
// system calls, where its file reads go.
class WrittenWhileRead {
public:
    WrittenWhileRead(const QString& path, const QByteArray& change, int reads) : vfs_(sqlite3_vfs_find(nullptr))
    {
        struct stat file {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &file) == 0);
        state() = {QFile::encodeName(path), change, file.st_dev, file.st_ino, reads, false, false};
        real() = reinterpret_cast<Pread>(vfs_->xGetSystemCall(vfs_, "pread64"));
        vfs_->xSetSystemCall(vfs_, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(&readThenWrite));
    }
    ~WrittenWhileRead() { vfs_->xSetSystemCall(vfs_, "pread64", nullptr); }
    bool written() const { return state().written; }

private:
    using Pread = ssize_t (*)(int, void*, size_t, off_t);
    struct State {
        QByteArray path;
        QByteArray change;
        dev_t device;
        ino_t inode;
        int readsLeft;
        bool writing;
        bool written;
    };
    static State& state()
    {
        static State s;
        return s;
    }
    static Pread& real()
    {
        static Pread p = nullptr;
        return p;
    }
    static ssize_t readThenWrite(int fd, void* buffer, size_t count, off_t offset)
    {
        State& s = state();
        struct stat file {};
        if (!s.writing && !s.written && ::fstat(fd, &file) == 0 && file.st_dev == s.device && file.st_ino == s.inode
            && --s.readsLeft == 0) {
            s.writing = true;
            sqlite3* writer = nullptr;
            sqlite3_open_v2(s.path.constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
            s.written = sqlite3_exec(writer, s.change.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(writer);
            s.writing = false;
        }
        return real()(fd, buffer, count, offset);
    }

    sqlite3_vfs* vfs_;
};

}  // namespace

class TestMerge : public QObject {
    Q_OBJECT
    std::unique_ptr<DictionaryFolder> folder;

    QString updateFile() const { return folder->file(QStringLiteral("update.dll")); }
    QString dictionary() const { return folder->dictionary(); }

private slots:
    void init() { folder = std::make_unique<DictionaryFolder>(); }
    void cleanup() { folder.reset(); }

    // A dictionary reached through a symbolic link is replaced where the link leads; the link
    // stays a link.
    void aLinkedDictionaryIsReplacedAtItsTarget()
    {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("psychic.dll"));
        writeDictionaryFile(target, kBase, kBaseMarker);
        QFile::remove(dictionary());
        QVERIFY(QFile::link(target, dictionary()));
        writeRows(updateFile(), marked({{"Chakra", "https://u.example/chakra"}}));
        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(QFileInfo(dictionary()).symLinkTarget(), target);
        QCOMPARE(rowsOf(target), shipped(kBase) + marked({{"Chakra", "https://u.example/chakra"}}));
    }

    void markedRecordsWithNewLinksAreAppended_data()
    {
        QTest::addColumn<Rows>("update");
        QTest::addColumn<Rows>("appended");

        const QVariantList aura{kUpdateMarker, "Aura", "https://d.example/aura"};
        QTest::newRow("three records, one link present")
            << Rows{{kUpdateMarker, "Chakra", "https://u.example/chakra"}, aura, {kUpdateMarker, "Dowsing", "https://u.example/dowsing"}}
            << Rows{{kUpdateMarker, "Chakra", "https://u.example/chakra"}, {kUpdateMarker, "Dowsing", "https://u.example/dowsing"}};
        QTest::newRow("every link present") << Rows{aura, {kUpdateMarker, "Tarot", "https://d.example/tarot"}} << Rows{};
        QTest::newRow("link differing only in case")
            << Rows{{kUpdateMarker, "Aura", "https://d.example/Aura"}} << Rows{{kUpdateMarker, "Aura", "https://d.example/Aura"}};
        QTest::newRow("link differing only by a space")
            << Rows{{kUpdateMarker, "Aura", "https://d.example/aura "}} << Rows{{kUpdateMarker, "Aura", "https://d.example/aura "}};
        QTest::newRow("same key, other link")
            << Rows{{kUpdateMarker, "Tarot", "https://u.example/tarot-2"}} << Rows{{kUpdateMarker, "Tarot", "https://u.example/tarot-2"}};
        QTest::newRow("other key, same link") << Rows{{kUpdateMarker, "Tarot Cards", "https://d.example/tarot"}} << Rows{};
        QTest::newRow("a link twice in the file")
            << Rows{{kUpdateMarker, "Ley Lines", "https://u.example/ley"}, {kUpdateMarker, "Ley", "https://u.example/ley"}}
            << Rows{{kUpdateMarker, "Ley Lines", "https://u.example/ley"}};
    }
    void markedRecordsWithNewLinksAreAppended()
    {
        QFETCH(Rows, update);
        QFETCH(Rows, appended);
        folder->writeDictionary(kBase);
        writeRows(updateFile(), update);

        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(outcome.result->appended, int(appended.size()));
        QCOMPARE(outcome.result->records, int(kBase.size() + appended.size()));
        QCOMPARE(rowsOf(dictionary()), shipped(kBase) + appended);
    }

    // Files of an odd make that hold sound records: a trigger that shares the table's name, and
    // a file whose size, sparse, says far more than it holds.
    void oddlyMadeUpdateFilesAreMerged_data()
    {
        QTest::addColumn<std::function<void(const QString&)>>("write");
        const QString row = QStringLiteral("INSERT INTO psychic VALUES ('%1', 'Chakra', 'https://u.example/chakra')").arg(kUpdateMarker);
        QTest::newRow("a trigger named psychic") << std::function<void(const QString&)>([row](const QString& path) {
            writeDatabase(path, {"CREATE TABLE t (x)", "CREATE TRIGGER psychic AFTER INSERT ON t BEGIN SELECT 1; END",
                                 "CREATE TABLE psychic (Names TEXT, Key TEXT, Link TEXT)", row});
        });
        QTest::newRow("a sparse file of a terabyte") << std::function<void(const QString&)>([](const QString& path) {
            writeRows(path, marked({{"Chakra", "https://u.example/chakra"}}));
            QVERIFY(QFile(path).resize(qint64(1) << 40));
        });
        // Files named like a log or a journal that hold nothing of the update file.
        const auto beside = [](const char* suffix, QByteArray bytes) {
            return std::function<void(const QString&)>([suffix, bytes](const QString& path) {
                writeRows(path, marked({{"Chakra", "https://u.example/chakra"}}));
                QFile side(path + QLatin1String(suffix));
                QVERIFY(side.open(QIODevice::WriteOnly));
                side.write(bytes);
            });
        };
        QTest::newRow("a log of its header alone") << beside("-wal", QByteArray::fromHex("377f0682") + QByteArray(28, 0));
        QTest::newRow("a blanked journal") << beside("-journal", QByteArray(512, 0));
        QTest::newRow("a FIFO named as its log") << std::function<void(const QString&)>([](const QString& path) {
            writeRows(path, marked({{"Chakra", "https://u.example/chakra"}}));
            QCOMPARE(mkfifo(qPrintable(path + QStringLiteral("-wal")), 0600), 0);
        });
    }
    void oddlyMadeUpdateFilesAreMerged()
    {
        QFETCH(std::function<void(const QString&)>, write);
        folder->writeDictionary(kBase);
        write(updateFile());
        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(rowsOf(dictionary()), shipped(kBase) + marked({{"Chakra", "https://u.example/chakra"}}));
    }

    void anEmptyDictionaryTakesEveryLinkOnce()
    {
        folder->writeDictionary({});
        writeRows(updateFile(), marked({entry("Aura", "https://u.example/l1"), entry("Tarot", "https://u.example/l2"), entry("Aura", "https://u.example/l1"), entry("aura", "https://u.example/L1")}));
        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(rowsOf(dictionary()), marked({entry("Aura", "https://u.example/l1"), entry("Tarot", "https://u.example/l2"), entry("aura", "https://u.example/L1")}));
    }

    // A dictionary whose write-ahead log still holds a row, left by another SQLite program: the
    // merge takes the row along and leaves no log to be replayed over the merged file. While that
    // program still has the file open the log cannot be folded in, and the merge is refused.
    void rowsStillInTheDictionarysLogAreKept_data()
    {
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("left by a program that ended") << false;
        QTest::newRow("held by a program still running") << true;
    }
    void rowsStillInTheDictionarysLogAreKept()
    {
        QFETCH(bool, stillOpen);
        const Entry logged = entry("Rune", "https://d.example/rune");
        writeDictionaryWithLoggedRow(dictionary(), kBase, logged);
        writeRows(updateFile(), marked({entry("Chakra", "https://u.example/chakra")}));
        std::unique_ptr<Connection> other;
        if (stillOpen) {
            OpenConnection(other, dictionary());
            other->Execute(u"SELECT count(*) FROM psychic"_s);
        }
        const QByteArray before = contentsOf(dictionary());

        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });

        if (stillOpen) {
            QVERIFY(!outcome.result);
            QVERIFY2(outcome.error.contains(u"write-ahead log"), qPrintable(outcome.error));
            QCOMPARE(contentsOf(dictionary()), before);
            return;
        }
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QVERIFY(!QFileInfo::exists(dictionary() + u"-wal"_s));
        QCOMPARE(rowsOf(dictionary()), shipped(kBase) + shipped({logged}) + marked({entry("Chakra", "https://u.example/chakra")}));
    }

    void theSameFileTwiceAppendsNothingTheSecondTime()
    {
        folder->writeDictionary(kBase);
        writeRows(updateFile(), marked({entry("Chakra", "https://u.example/chakra")}));
        QCOMPARE(mergeUpdateFile(updateFile(), dictionary()).appended, 1);
        const QByteArray once = contentsOf(dictionary());
        const MergeResult again = mergeUpdateFile(updateFile(), dictionary());
        QCOMPARE(again.appended, 0);
        QCOMPARE(again.records, 3);
        QCOMPARE(contentsOf(dictionary()), once);
    }

    // Every refusal about the update file leaves every byte of the dictionary as it was.
    void updateFilesThatAreRefused_data()
    {
        QTest::addColumn<std::function<void(const QString&)>>("write");
        QTest::addColumn<QString>("message");

        using Write = std::function<void(const QString&)>;
        const auto rows = [](Rows r) -> Write { return [r](const QString& path) { writeRows(path, r); }; };
        const auto database = [](QStringList sql) -> Write { return [sql](const QString& path) { writeDatabase(path, sql); }; };
        const auto bytes = [](QByteArray b) -> Write {
            return [b](const QString& path) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(b);
            };
        };
        const QVariantList good{kUpdateMarker, "Chakra", "https://u.example/chakra"};

        QTest::newRow("empty table") << rows({}) << kNothingToUpdate;
        QTest::newRow("not a database") << bytes(QByteArray("Aura\thttps://d.example/aura\n").repeated(100)) << kNothingToUpdate;
        QTest::newRow("empty file, no table") << bytes({}) << kNothingToUpdate;
        QTest::newRow("wrong table") << database({"CREATE TABLE astrology (Names TEXT, Key TEXT, Link TEXT)",
                                                  "INSERT INTO astrology VALUES ('astro', 'Moon', 'https://u.example/moon')"})
                                     << kNothingToUpdate;
        QTest::newRow("missing file") << Write([](const QString&) {}) << kNothingToUpdate;
        QTest::newRow("Astro in the third of five")
            << rows({good, {kUpdateMarker, "Dowsing", "https://u.example/l2"}, {"Astro", "Ley", "https://u.example/l3"}, {kUpdateMarker, "Rune", "https://u.example/l4"}, {kUpdateMarker, "Seer", "https://u.example/l5"}})
            << kWrongFile;
        QTest::newRow("marker with a space") << rows({good, {"astro ", "Ley", "https://u.example/l3"}}) << kWrongFile;
        QTest::newRow("empty marker") << rows({good, {"", "Ley", "https://u.example/l3"}}) << kWrongFile;
        QTest::newRow("NULL marker") << rows({good, {QVariant(), "Ley", "https://u.example/l3"}}) << kWrongFile;
        QTest::newRow("the shipped marker") << rows({{kBaseMarker, "Ley", "https://u.example/l3"}}) << kWrongFile;
        QTest::newRow("NULL link") << rows({good, {kUpdateMarker, "Ley", QVariant()}}) << kWrongFile;
        QTest::newRow("binary link") << rows({good, {kUpdateMarker, "Ley", QByteArray("\x01", 1)}}) << kWrongFile;
        QTest::newRow("NULL key") << rows({good, {kUpdateMarker, QVariant(), "https://u.example/l3"}}) << kWrongFile;
        QTest::newRow("no Names column") << database({"CREATE TABLE psychic (Key TEXT, Link TEXT)",
                                                      "INSERT INTO psychic VALUES ('Moon', 'https://u.example/moon')"})
                                         << kWrongFile;
        QTest::newRow("no Link column") << database({"CREATE TABLE psychic (Names TEXT, Key TEXT)",
                                                     "INSERT INTO psychic VALUES ('astro', 'Moon')"})
                                        << kWrongFile;

        // A file that could make work without end, or values without bound, is refused before
        // any row is read.
        const auto refused = [](const QString& why) { return kNotUpdated + why; };
        const auto record = [&](int n, const QString& why) {
            return refused(QStringLiteral("Record %1 of the update file is refused: %2").arg(n).arg(why));
        };
        QTest::newRow("an endless view")
            << database({"CREATE VIEW psychic AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                         "SELECT 'astro' AS Names, 'k'||x AS Key, 'https://l/'||x AS Link FROM c"})
            << refused("Its psychic table is a view; an update file holds rows, not queries");
        QTest::newRow("a printf bomb")
            << database({"CREATE TABLE t (x)", "INSERT INTO t VALUES (1)",
                         "CREATE VIEW psychic AS SELECT 'astro' AS Names, printf('%.100000c', 'x') AS Key, "
                         "'https://l/' AS Link FROM t"})
            << refused("Its psychic table is a view; an update file holds rows, not queries");
        QTest::newRow("a virtual table") << database({"CREATE VIRTUAL TABLE psychic USING fts5(Names, Key, Link)",
                                                      "INSERT INTO psychic VALUES ('astro', 'Moon', 'https://u.example/moon')"})
                                         << refused("Its psychic table is not an ordinary table");
        // The schema's text is the file's to write: a comment hides nothing from SQLite.
        QTest::newRow("a virtual table behind a comment")
            << database({"CREATE VIRTUAL TABLE psychic USING fts5(Names, Key, Link)",
                         "INSERT INTO psychic VALUES ('astro', 'Moon', 'https://u.example/moon')", "PRAGMA writable_schema = ON",
                         "UPDATE sqlite_schema SET sql = replace(sql, 'CREATE VIRTUAL', 'CREATE /**/ VIRTUAL') WHERE name = 'psychic'"})
            << refused("Its psychic table is not an ordinary table");
        // Values a table computes, each within bounds, that would fill far more memory than any
        // update file's records: a file of kilobytes once took gigabytes.
        QTest::newRow("computed values beyond any update")
            << database({"CREATE TABLE psychic (n INTEGER, Names TEXT AS (printf('%.*c', 60000, 'a')), "
                         "Key TEXT AS (printf('%.*c', 60000, 'b')), Link TEXT AS (printf('%.*c', 60000, 'c')))",
                         "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000) "
                         "INSERT INTO psychic (n) SELECT x FROM c"})
            << refused("The update file is refused: what it holds takes more memory than allowed");
        // Matched against long values, a long pattern took seconds a row: the limit came hours late.
        QTest::newRow("a pattern longer than any of ours")
            << database({"CREATE TABLE psychic (Names TEXT, Key TEXT, Link TEXT)",
                         "INSERT INTO psychic VALUES ('astro', 'Moon', 'https://u.example/moon')",
                         "ALTER TABLE psychic ADD COLUMN x AS (glob(printf('%.*c', 1000, 'a'), Key)) VIRTUAL"})
            << kNothingToUpdate;
        // Written straight into the schema, so that making the file parses none of it.
        QTest::newRow("a schema that takes more memory than allowed to parse")
            << database({"CREATE TABLE psychic (Names TEXT, Key TEXT, Link TEXT)",
                         "INSERT INTO psychic VALUES ('astro', 'Moon', 'https://u.example/moon')",
                         "PRAGMA writable_schema = ON",
                         "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 250) "
                         "INSERT INTO sqlite_schema SELECT 'view', 'v' || x, 'v' || x, 0, 'CREATE VIEW v' || x "
                         "|| ' AS SELECT 1 WHERE 1 IN (' || substr(replace(hex(zeroblob(30000)), '00', '1,'), 1, 59999) "
                         "|| ')' FROM c"})
            << refused("The update file is refused: what it holds takes more memory than allowed");
        QTest::newRow("a value too long to be read")
            << database({"CREATE TABLE psychic (Names TEXT, Key TEXT, Link TEXT)",
                         "INSERT INTO psychic VALUES ('astro', printf('%.100000c', 'x'), 'https://u.example/x')"})
            << refused("The update file is refused: it holds a value longer than allowed");
        // Columns added to a table take no room in its file, but each is a cell of every row read.
        QStringList manyColumns{"CREATE TABLE psychic (Names TEXT, Key TEXT, Link TEXT)",
                                "INSERT INTO psychic VALUES ('astro', 'Moon', 'https://u.example/moon')"};
        for (int i = 0; i < 62; ++i)
            manyColumns << QStringLiteral("ALTER TABLE psychic ADD COLUMN c%1").arg(i);
        QTest::newRow("more columns than any table of ours") << database(manyColumns) << kNothingToUpdate;
        QTest::newRow("empty key") << rows({good, {kUpdateMarker, "", "https://u.example/e"}}) << record(2, "its Key is empty");
        QTest::newRow("empty link") << rows({good, {kUpdateMarker, "Blank", ""}}) << record(2, "its Link is empty");
        const auto table = [&](const char* values) {
            return database({"CREATE TABLE psychic (Names TEXT, Key TEXT, Link TEXT)",
                             QStringLiteral("INSERT INTO psychic VALUES %1").arg(QLatin1String(values))});
        };
        QTest::newRow("key of a byte order mark alone") << table("('astro', CAST(x'efbbbf' AS TEXT), 'https://u.example/b')")
                                                       << record(1, "its Key is empty");
        QTest::newRow("key not UTF-8") << table("('astro', CAST(x'41ff42' AS TEXT), 'https://u.example/k')")
                                       << record(1, "its Key is not valid UTF-8 text");
        // Two Links that would both read as "https://u.example/?" once their bad bytes were replaced.
        QTest::newRow("links not UTF-8")
            << table("('astro', 'A', CAST(x'68747470733a2f2f752e6578616d706c652f3fff' AS TEXT)), "
                     "('astro', 'B', CAST(x'68747470733a2f2f752e6578616d706c652f3ffe' AS TEXT))")
            << record(1, "its Link is not valid UTF-8 text");
        QTest::newRow("key with a line break") << rows({good, {kUpdateMarker, "Astral\nProjection", "https://u.example/a"}})
                                              << record(2, "its Key holds a control character");
        QTest::newRow("key with a tab") << rows({{kUpdateMarker, "Astral\tProjection", "https://u.example/a"}})
                                        << record(1, "its Key holds a control character");
        QTest::newRow("key with a NUL") << table("('astro', CAST(x'410042' AS TEXT), 'https://u.example/k')")
                                        << record(1, "its Key holds a control character");
        QTest::newRow("key with a line separator") << rows({{kUpdateMarker, u"Astral\u2028Projection"_s, "https://u.example/a"}})
                                                  << record(1, "its Key holds a line break");
        QTest::newRow("key with a right-to-left override") << rows({{kUpdateMarker, u"\u202eetoR"_s, "https://u.example/r"}})
                                                          << record(1, "its Key holds a character that reorders the text");
        QTest::newRow("key of spaces alone") << rows({{kUpdateMarker, "   ", "https://u.example/s"}})
                                            << record(1, "its Key begins or ends with a space");
        QTest::newRow("key ending in a space") << rows({good, {kUpdateMarker, "Aura ", "https://u.example/s"}})
                                              << record(2, "its Key begins or ends with a space");
        QTest::newRow("link with a line break") << rows({good, {kUpdateMarker, "Ley", "https://u.example/l\nhttps://u.example/m"}})
                                               << record(2, "its Link holds a control character");
        QTest::newRow("key too long") << rows({good, {kUpdateMarker, QString(256, u'k'), "https://u.example/k"}})
                                      << record(2, "its Key is longer than 255 characters");
        QTest::newRow("link too long")
            << rows({{kUpdateMarker, "Long", "https://u.example/" + QString(2048, u'l')}}) << record(1, "its Link is longer than 2048 bytes");
        for (const char* link : {"file:///etc/passwd", "data:text/html,<script>alert(1)</script>", "javascript:alert(1)",
                                 "/etc/passwd", "https://", "ftp://u.example/x"})
            QTest::addRow("link %s", link) << rows({good, {kUpdateMarker, "Local", link}})
                                           << record(2, "its Link is not an http or https address");
        // Part of the file is still beside it, as a program that has it open, or was killed while
        // writing it, leaves it: reading the file alone would miss a row, or read a change half-made.
        QTest::newRow("a row still in its write-ahead log") << Write([good](const QString& path) {
            writeRows(path, {good});
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, path);
            cn->Execute(QStringLiteral("PRAGMA journal_mode=WAL"));
            cn->Execute(QStringLiteral("INSERT INTO psychic VALUES ('astro', 'Ley', 'https://u.example/ley')"));
            const QByteArray file = contentsOf(path);
            const QByteArray log = contentsOf(path + QStringLiteral("-wal"));
            cn.reset();  // the last connection's close writes the log into the file
            for (const auto& [name, bytes] : {std::pair{path, file}, std::pair{path + QStringLiteral("-wal"), log}}) {
                QFile f(name);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(bytes);
            }
        }) << refused("Part of the update file is still in \"update.dll-wal\" beside it; close the program that "
                      "writes it, then update again");
        // Picked through a link, the file's log lies beside the link's target, not beside the link.
        QTest::newRow("a row still in the log of a linked file") << Write([good](const QString& path) {
            const QString target = QFileInfo(path).dir().filePath(QStringLiteral("real/update.dll"));
            QVERIFY(QDir().mkpath(QFileInfo(target).path()));
            writeRows(target, {good});
            QFile log(target + QStringLiteral("-wal"));
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.write(QByteArray::fromHex("377f0682") + QByteArray(60, 1));
            QVERIFY(QFile::link(QStringLiteral("real/update.dll"), path));
        }) << refused("Part of the update file is still in \"update.dll-wal\" beside it; close the program that "
                      "writes it, then update again");
        QTest::newRow("a change its journal would roll back") << Write([good](const QString& path) {
            writeRows(path, {good});
            QFile journal(path + QStringLiteral("-journal"));
            QVERIFY(journal.open(QIODevice::WriteOnly));
            journal.write(QByteArray::fromHex("d9d505f920a163d7") + QByteArray(504, 0));
        }) << refused("Part of the update file is still in \"update.dll-journal\" beside it; close the program that "
                      "writes it, then update again");
        QTest::newRow("a directory") << Write([](const QString& path) { QDir().mkdir(path); })
                                     << refused("The update file is not a regular file");
        QTest::newRow("a FIFO") << Write([](const QString& path) { QCOMPARE(mkfifo(qPrintable(path), 0600), 0); })
                                << refused("The update file is not a regular file");
        QTest::newRow("a device") << Write([](const QString& path) { QVERIFY(QFile::link("/dev/zero", path)); })
                                  << refused("The update file is not a regular file");
    }
    void updateFilesThatAreRefused()
    {
        QFETCH(std::function<void(const QString&)>, write);
        QFETCH(QString, message);
        folder->writeDictionary(kBase);
        write(updateFile());
        const QByteArray before = contentsOf(dictionary());

        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.error, message);
        QCOMPARE(contentsOf(dictionary()), before);
    }

    // Read without locks, an update file another program writes meanwhile could give a set of
    // rows it never held at any one time, or seem damaged.
    void anUpdateFileWrittenWhileItIsReadIsRefused_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::newRow("every Link changed in place") << "UPDATE psychic SET Link = replace(Link, 'u.example', 'v.example')"_ba;
        QTest::newRow("every Link longer: rows move") << "UPDATE psychic SET Link = Link || '/changed'"_ba;
    }
    void anUpdateFileWrittenWhileItIsReadIsRefused()
    {
        QFETCH(QByteArray, change);
        folder->writeDictionary(kBase);
        writeDictionaryFile(updateFile(), numbered(3000, QStringLiteral("Rune")), kUpdateMarker);
        const QByteArray before = contentsOf(dictionary());
        const WrittenWhileRead writer(updateFile(), change, 20);
        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        QVERIFY(writer.written());
        QCOMPARE(outcome.error, kNotUpdated + "The update file changed while it was read; close the program that "
                                              "writes it, then update again");
        QCOMPARE(contentsOf(dictionary()), before);
    }

    void aDamagedUpdateFileHasNothingToUpdate()
    {
        folder->writeDictionary(kBase);
        writeDictionaryFile(updateFile(), numbered(4000, QStringLiteral("Rune")), kUpdateMarker);
        // Scribble over the middle of the table's pages; the header and schema stay readable.
        QFile f(updateFile());
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        QVERIFY(size > 8 * 4096);
        f.seek(size / 2);
        f.write(QByteArray(3 * 4096, '\x7f'));
        f.close();
        std::unique_ptr<Connection> trusting;
        OpenConnection(trusting, updateFile());  // the damage is found by the check, not by opening
        trusting.reset();

        const QByteArray before = contentsOf(dictionary());
        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        QCOMPARE(outcome.error, kNothingToUpdate);
        QCOMPARE(contentsOf(dictionary()), before);
    }

    void theUpdateFileIsOnlyRead()
    {
        folder->writeDictionary(kBase);
        writeRows(updateFile(), marked({entry("Chakra", "https://u.example/chakra")}));
        const QByteArray before = contentsOf(updateFile());
        mergeUpdateFile(updateFile(), dictionary());
        QCOMPARE(contentsOf(updateFile()), before);
        QVERIFY(!QFile::exists(updateFile() + QStringLiteral("-journal")));
    }

    // An update file in write-ahead-log mode, in a folder the user cannot write: it is read as it
    // is, and nothing (no -wal, no -shm, no journal) appears beside it.
    void aWalUpdateFileInAReadOnlyFolderIsMerged()
    {
        folder->writeDictionary(kBase);
        QTemporaryDir outside(QDir::tempPath() + QStringLiteral("/seerlex-wal-XXXXXX"));
        const QString update = outside.filePath(QStringLiteral("update.dll"));
        writeRows(update, marked({entry("Chakra", "https://u.example/chakra")}));
        {
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, update);
            cn->Execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        }
        const QStringList files = QDir(outside.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files, QStringList{QStringLiteral("update.dll")});
        QFile::setPermissions(outside.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(update, QFile::ReadOwner | QFile::ReadOther);
        {
            // Someone who may read the file and not write its folder reads it whole.
            AsOrdinaryUser user;
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, update, Trust::Untrusted);
            std::unique_ptr<Recordset> rs;
            OpenRecordset(rs, *cn, kSelectAll);
            QCOMPARE(rs->RecordCount(), 1);
        }
        const Outcome outcome = merge([&] { return mergeUpdateFile(update, dictionary()); });
        QFile::setPermissions(outside.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(outcome.result->appended, 1);
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // A log beside the update file that this user may not read may hold rows the file lacks: the
    // update is refused, where reading the file alone said it was made.
    void aLogBesideTheUpdateFileThatCannotBeReadIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to make a log another user may not read");
        folder->writeDictionary(kBase);
        QTemporaryDir outside(QDir::tempPath() + QStringLiteral("/seerlex-wal-XXXXXX"));
        const QString update = outside.filePath(QStringLiteral("update.dll"));
        writeRows(update, marked({entry("Chakra", "https://u.example/chakra")}));
        QFile log(update + QStringLiteral("-wal"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(QByteArray::fromHex("377f0682") + QByteArray(60, 1));
        log.close();
        QVERIFY(QFile::setPermissions(outside.path(), QFile::Permissions(0x7755)));
        QVERIFY(QFile::setPermissions(update, QFile::Permissions(0x6444)));
        QVERIFY(QFile::setPermissions(log.fileName(), QFile::Permissions(0x6000)));
        // The dictionary is one this user may update.
        QVERIFY(QFile::setPermissions(folder->path(), QFile::Permissions(0x7777)));
        QVERIFY(::chown(QFile::encodeName(dictionary()).constData(), kOrdinaryUser, kOrdinaryGroup) == 0);
        const QByteArray before = contentsOf(dictionary());

        Outcome outcome;
        {
            AsOrdinaryUser user;
            outcome = merge([&] { return mergeUpdateFile(update, dictionary()); });
        }
        QCOMPARE(outcome.error, kNotUpdated + "Part of the update file may be in \"update.dll-wal\" beside it, which "
                                              "cannot be read: Permission denied");
        QCOMPARE(contentsOf(dictionary()), before);
    }

    // A dictionary that cannot be opened or written: the message says the update failed and
    // why, and the dictionary keeps every byte.
    void dictionaryFailures_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "unable to open database file";
        QTest::newRow("read-only file") << "read-only file" << "Permission denied";
        QTest::newRow("read-only folder") << "read-only folder" << "It cannot be written";
        QTest::newRow("locked by another connection") << "locked" << "database is locked";
        QTest::newRow("disk full") << "full" << "full";
        QTest::newRow("no psychic table") << "no table" << "It cannot be read: no such table";
        // Cut short: whichever step finds it out, the dictionary cannot be read, not written.
        QTest::newRow("damaged") << "damaged" << "It cannot be read: database disk image is malformed";
    }
    void dictionaryFailures()
    {
        QFETCH(QString, condition);
        QFETCH(QString, reason);
        writeRows(updateFile(), marked(numbered(300, QStringLiteral("Rune"))));
        if (condition == u"no table")
            writeDatabase(dictionary(), {QStringLiteral("CREATE TABLE other (a)")});
        else if (condition == u"damaged")
            folder->writeDictionary(numbered(3000, QStringLiteral("Aura")));
        else if (condition != u"missing")
            folder->writeDictionary(kBase);
        if (condition == u"damaged")
            QVERIFY(QFile(dictionary()).resize(30000));
        const QByteArray before = contentsOf(dictionary());

        std::unique_ptr<WriteLock> lock;
        std::unique_ptr<AsOrdinaryUser> user;
        std::function<MergeResult()> run = [&] { return mergeUpdateFile(updateFile(), dictionary()); };
        if (condition == u"read-only file" || condition == u"read-only folder") {
            const bool file = condition == u"read-only file";
            QFile::setPermissions(folder->path(), file ? QFile::Permissions(0x7777) : QFile::Permissions(0x5555));
            QFile::setPermissions(dictionary(), file ? QFile::Permissions(0x4444) : QFile::Permissions(0x6666));
            QFile::setPermissions(updateFile(), QFile::Permissions(0x4444));
            user = std::make_unique<AsOrdinaryUser>();
        } else if (condition == u"locked") {
            lock = std::make_unique<WriteLock>(dictionary());
        } else if (condition == u"full") {
            // The dictionary's connection may not grow the file: SQLite's "disk full".
            run = [&] {
                std::unique_ptr<Connection> update;
                std::unique_ptr<Recordset> records;
                OpenConnection(update, updateFile(), Trust::Untrusted);
                OpenRecordset(records, *update, kSelectAll);
                std::unique_ptr<Connection> cn;
                OpenConnection(cn, dictionary());
                cn->Execute(QStringLiteral("PRAGMA max_page_count = 2"));
                return mergeUpdate(*records, *cn);
            };
        }
        const Outcome outcome = merge(run);
        user.reset();
        lock.reset();
        QFile::setPermissions(folder->path(), QFile::Permissions(0x7700));

        QVERIFY(!outcome.result);
        QVERIFY2(outcome.error.startsWith(kNotUpdated), qPrintable(outcome.error));
        QVERIFY2(outcome.error.contains(reason), qPrintable(outcome.error));
        QCOMPARE(contentsOf(dictionary()), before);
        if (condition == u"missing")
            QVERIFY(!QFile::exists(dictionary()));
        else if (condition != u"no table" && condition != u"damaged")
            QCOMPARE(rowsOf(dictionary()), shipped(kBase));
    }

    void theUpdateFileMayHoldAtMost32768Records_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("taken");
        QTest::newRow("32,768") << 32768 << true;
        QTest::newRow("32,769") << 32769 << false;
    }
    void theUpdateFileMayHoldAtMost32768Records()
    {
        QFETCH(int, records);
        QFETCH(bool, taken);
        folder->writeDictionary({});
        writeDictionaryFile(updateFile(), numbered(records, QStringLiteral("Rune")), kUpdateMarker);
        const QByteArray before = contentsOf(dictionary());
        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        if (taken) {
            QVERIFY2(outcome.result, qPrintable(outcome.error));
            QCOMPARE(outcome.result->records, 32768);
        } else {
            QCOMPARE(outcome.error, kNotUpdated + QStringLiteral("The update file holds more than 32,768 records; it may hold at most 32,768"));
            QCOMPARE(contentsOf(dictionary()), before);
        }
    }

    void theDictionaryMayHoldAtMost32768RecordsAfterwards_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("fresh");
        QTest::addColumn<bool>("taken");
        QTest::newRow("to 32,768") << 32760 << 8 << true;
        QTest::newRow("past 32,768") << 32760 << 9 << false;
        // As a user's copy brought up to date with a larger system dictionary may be: an update
        // that adds nothing is no reason to refuse it, which left the user no update at all.
        QTest::newRow("past 32,768 already, nothing new") << 32800 << 0 << true;
    }
    void theDictionaryMayHoldAtMost32768RecordsAfterwards()
    {
        QFETCH(int, held);
        QFETCH(int, fresh);
        QFETCH(bool, taken);
        folder->writeDictionary(numbered(held, QStringLiteral("Aura")));
        // Links already present do not count: only what would be appended does.
        std::vector<Entry> update = numbered(fresh, QStringLiteral("Rune"));
        const std::vector<Entry> present = numbered(50, QStringLiteral("Aura"));
        update.insert(update.end(), present.begin(), present.end());
        writeRows(updateFile(), marked(update));
        const QByteArray before = contentsOf(dictionary());
        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        if (taken) {
            QVERIFY2(outcome.result, qPrintable(outcome.error));
            QCOMPARE(outcome.result->records, held + fresh);
        } else {
            QCOMPARE(outcome.error, kNotUpdated + QStringLiteral("It would hold 32,769 records; it may hold at most 32,768"));
            QCOMPARE(contentsOf(dictionary()), before);
        }
    }

    // The system's dictionary with rows still in a log, as a writer in that mode that was killed
    // leaves it, which a user may not fold in: the user's own copy is made with those rows, and
    // the system's files stay as they are.
    void anOwnCopyOfADictionaryWithALogTakesTheLoggedRows()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to make the system's dictionary another user's");
        QTemporaryDir system;
        const QString systemPath = system.filePath(QStringLiteral("psychic.dll"));
        const Entry logged = entry("Rune", "https://d.example/rune");
        writeDictionaryWithLoggedRow(systemPath, kBase, logged);
        QVERIFY(QFile::setPermissions(system.path(), QFile::Permissions(0x7755)));
        QVERIFY(QFile::setPermissions(folder->path(), QFile::Permissions(0x7777)));
        writeRows(updateFile(), marked({entry("Chakra", "https://u.example/chakra")}));
        const QString own = folder->file(u"own.dll"_s);
        const QByteArray before = contentsOf(systemPath) + contentsOf(systemPath + "-wal");

        Outcome outcome;
        {
            AsOrdinaryUser user;
            outcome = merge([&] { return mergeUpdateFile(updateFile(), systemPath, {}, own); });
        }
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(rowsOf(own), shipped(kBase) + shipped({logged}) + marked({entry("Chakra", "https://u.example/chakra")}));
        QVERIFY(!keepsAWriteAheadLog(own));
        QCOMPARE(contentsOf(systemPath) + contentsOf(systemPath + "-wal"), before);
    }

    // A user's own copy made by another program (another Seerlex, the tool) while the update file
    // was read: the update goes into that copy, whose own rows stay, not into a first copy of the
    // system's dictionary put in its place.
    void anOwnCopyMadeMeanwhileIsMergedInto()
    {
        QTemporaryDir system;
        const QString systemPath = system.filePath(QStringLiteral("psychic.dll"));
        writeRows(systemPath, shipped(kBase));
        const QString own = folder->file(u"own.dll"_s);
        const Rows ownRows = shipped(kBase) + marked({entry("Rune", "https://u.example/rune")});
        writeRows(own, ownRows);
        writeRows(updateFile(), marked({entry("Chakra", "https://u.example/chakra")}));

        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), systemPath, {}, own); });
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(rowsOf(own), ownRows + marked({entry("Chakra", "https://u.example/chakra")}));
        QCOMPARE(rowsOf(systemPath), shipped(kBase));
    }

    // The user's own dictionary, in a group the user is no longer in (as after an administrator
    // restored it): its new version keeps its owner, and takes the user's group, which is given
    // nothing the old group might do.
    void anOwnDictionaryInAGroupTheUserLeftIsUpdated()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to hand the files to an ordinary user");
        constexpr gid_t kGroupLeft = 12345;  // neither the ordinary user's nor root's
        folder->writeDictionary(kBase);
        writeRows(updateFile(), marked({entry("Chakra", "https://u.example/chakra")}));
        const QByteArray path = QFile::encodeName(dictionary());
        QVERIFY(::chown(QFile::encodeName(folder->path()).constData(), kOrdinaryUser, kOrdinaryGroup) == 0);
        QVERIFY(::chown(path.constData(), kOrdinaryUser, kGroupLeft) == 0);
        QVERIFY(::chmod(path.constData(), 0660) == 0);
        Outcome outcome;
        {
            AsOrdinaryUser user;
            outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        }
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(rowsOf(dictionary()), shipped(kBase) + marked({entry("Chakra", "https://u.example/chakra")}));
        struct stat after {};
        QVERIFY(::stat(path.constData(), &after) == 0);
        QCOMPARE(after.st_uid, kOrdinaryUser);
        QCOMPARE(after.st_gid, kOrdinaryGroup);
        QCOMPARE(after.st_mode & 07777, mode_t(0600));
    }

    // What killed merges left beside the dictionary goes at the next merge; a scratch file that a
    // running merge holds, one made a moment ago, and files of another name stay.
    void aMergeRemovesTheScratchFilesKilledMergesLeft()
    {
        folder->writeDictionary(kBase);
        writeDictionaryFile(updateFile(), numbered(1, QStringLiteral("Rune")), kUpdateMarker);
        const auto place = [&](const QString& name, bool old) {
            const QString path = folder->path() + u'/' + name;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1 || !file.flush()
                || (old && !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime)))
                qFatal("cannot place %s", qPrintable(path));
            return path;
        };
        const QString abandoned = place(QStringLiteral(".psychic.dll.seerlex-new-Ab12cd"), true);
        const QString recent = place(QStringLiteral(".psychic.dll.seerlex-new-Re12cd"), false);
        const QString held = place(QStringLiteral(".psychic.dll.seerlex-new-He12cd"), true);
        const QString otherName = place(QStringLiteral(".psychic.dll.seerlex-new-Ot12cd5"), true);
        const QString usersOwn = place(QStringLiteral(".psychic.dll.backup"), true);
        QFile holder(held);
        QVERIFY(holder.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

        const Outcome outcome = merge([&] { return mergeUpdateFile(updateFile(), dictionary()); });
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QVERIFY(!QFile::exists(abandoned));
        for (const QString& kept : {recent, held, otherName, usersOwn})
            QVERIFY2(QFile::exists(kept), qPrintable(kept));
    }

    // A merge killed at any moment leaves the old dictionary or the whole merge, and never a
    // journal beside it: whoever could read it before (here an ordinary user, when the test runs
    // as root) reads it whole and sound, with its mode and owner as they were.
    void aMergeKilledAtAnyMomentLeavesAWholeDictionaryOthersCanRead()
    {
        writeDictionaryFile(updateFile(), numbered(32768 - 2, QStringLiteral("Rune")), kUpdateMarker);
        QVERIFY(QFile::setPermissions(folder->path(), QFile::Permissions(0x7755)));
        // One whole merge first: how long one takes here spreads the kills over a merge.
        folder->writeDictionary(kBase);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(helper({updateFile(), dictionary()}), QStringLiteral("32766"));
        const qint64 wholeUs = std::max<qint64>(clock.nsecsElapsed() / 1000, 20000);

        QRandomGenerator random(20261212);
        QStringList seen;
        for (int round = 0; round < 16; ++round) {
            folder->writeDictionary(kBase);
            QVERIFY(QFile::setPermissions(dictionary(), QFile::Permissions(0x6444)));
            struct stat before {};
            QCOMPARE(::stat(QFile::encodeName(dictionary()).constData(), &before), 0);

            QProcess merge;
            merge.start(QStringLiteral(MERGE_HELPER), {updateFile(), dictionary()});
            QVERIFY(merge.waitForStarted());
            QThread::usleep(random.bounded(quint64(wholeUs)));
            merge.kill();
            QVERIFY(merge.waitForFinished());

            QVERIFY(!QFile::exists(dictionary() + QStringLiteral("-journal")));
            struct stat after {};
            QCOMPARE(::stat(QFile::encodeName(dictionary()).constData(), &after), 0);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_gid, before.st_gid);
            const QString read = helper({QStringLiteral("--read"), dictionary()}, AsUser::Other);
            QVERIFY2(read == u"2 ok" || read == u"32768 ok", qPrintable(read));
            seen << read;
        }
        qInfo("after the kills: %s", qPrintable(seen.join(QStringLiteral(", "))));
    }

    // A dictionary held for its replacement is read through its hold, as a copy's rebase reads
    // it: another process's merge meanwhile waits and gives up. Opened a second time in this
    // process, the file was no longer held, and that merge, reported as made, was lost at the rename.
    void aHeldDictionaryReadThroughItsHoldStaysHeld()
    {
        folder->writeDictionary(kBase);
        writeRows(updateFile(), marked({entry("Chakra", "https://u.example/chakra")}));
        DictionaryReplacement next(dictionary());
        std::unique_ptr<Recordset> rs;
        OpenRecordset(rs, next.heldTarget(), kSelectAll);
        QCOMPARE(rs->RecordCount(), 2);
        const QString merged = helper({updateFile(), dictionary()});
        QVERIFY2(merged.startsWith(u"failed:") && merged.contains(u"locked"), qPrintable(merged));
    }

    // Another process's merge while a copy is brought up to date is refused or kept, never
    // reported as made and then lost at the rebase's rename (the rebase once let go of its hold
    // on the copy as it read it). The merge starts at several moments of the rebase.
    void aMergeDuringARebaseIsNotLost()
    {
        const QString base = folder->file(u"base.dll"_s);
        const QString copy = folder->file(u"copy.dll"_s);
        writeDictionaryFile(base, numbered(10000, QStringLiteral("Aura")), kBaseMarker);
        writeRows(updateFile(), marked({entry("Chakra", "https://u.example/chakra")}));
        for (const int afterMs : {0, 30, 60, 90, 120, 150, 200}) {
            // A copy with many rows merged into it, for the rebase to carry over.
            QFile::remove(copy);
            writeDictionaryFile(copy, numbered(10000, QStringLiteral("Rune")), kUpdateMarker);
            // A failure on the thread is reported here, not left to end the test program.
            QString rebaseError;
            std::thread rebase([&] {
                try {
                    rebaseDictionary(base, copy);
                } catch (const Error& e) {
                    rebaseError = e.text();
                }
            });
            QThread::msleep(afterMs);
            const QString appended = helper({updateFile(), copy});
            rebase.join();
            QVERIFY2(rebaseError.isEmpty(), qPrintable(rebaseError));
            if (appended == u"1")
                QVERIFY2(rowsOf(copy).contains(marked({entry("Chakra", "https://u.example/chakra")}).value(0)),
                         qPrintable(QStringLiteral("merged %1 ms into the rebase, then lost").arg(afterMs)));
            else
                QVERIFY2(appended.contains(u"locked"), qPrintable(appended));
        }
    }

private:
    enum class AsUser { Same, Other };

    // Runs the helper to its end; what it printed. As another user: nobody, when run as root.
    static QString helper(const QStringList& args, AsUser as = AsUser::Same)
    {
        QProcess p;
        if (as == AsUser::Other && ::geteuid() == 0)
            p.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(125);
            });
        p.start(QStringLiteral(MERGE_HELPER), args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("failed: ") + QString::fromUtf8(p.readAllStandardError());
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
};

QTEST_GUILESS_MAIN(TestMerge)
#include "test_merge.moc"
