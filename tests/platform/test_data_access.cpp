// The data layer on real SQLite files: opening by path, the client-side cursor, appending.
#include "dictionary/mod_db.h"
#include "platform/error.h"
#include "support/dictionary_files.h"
#include "support/ordinary_user.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

using namespace seerlex;
using namespace seerlex::test;

namespace {

// Whether the upper halves of the 256-bit vector registers are in use, where the processor can
// tell (XGETBV with ECX = 1); nothing where it cannot.
std::optional<bool> vectorUpperHalvesInUse()
{
#if defined(__x86_64__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid_count(0xD, 1, &eax, &ebx, &ecx, &edx) || !(eax & (1u << 2)))
        return std::nullopt;
    unsigned low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
#else
    return std::nullopt;
#endif
}

}  // namespace

class TestDataAccess : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // The path is the file's name as it is: characters that mean something in a URI or a
    // connection string are no more than part of the name.
    void aPathIsOpenedAsItIsSpelt()
    {
        const QString path = dir.filePath(QStringLiteral("seer lex;DBQ=x?mode=ro#1%20.dll"));
        writeDictionaryFile(path, entriesFor({"Aura"}), kBaseMarker);
        for (const Trust trust : {Trust::Own, Trust::Untrusted}) {
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, path, trust);
            std::unique_ptr<Recordset> rs;
            OpenRecordset(rs, *cn, kSelectAll);
            QCOMPARE(rs->Text(QStringLiteral("Key")), std::optional<QString>(QStringLiteral("Aura")));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }

    // Left in write-ahead-log mode by another program, a dictionary the user may not change in a
    // folder the user may not write (the system's, after root changed it with another tool) is
    // read, reached as it is or through a link as the program reaches it: every row, those still
    // in its log while that program has it open too, and nothing is made beside it.
    void aFileLeftInLogModeThatTheUserMayNotChangeIsRead_data()
    {
        QTest::addColumn<bool>("throughALink");
        QTest::addColumn<bool>("stillWritten");
        QTest::newRow("its log folded in") << false << false;
        QTest::newRow("its log folded in, through a link") << true << false;
        QTest::newRow("still written, a row in its log, through a link") << true << true;
    }
    void aFileLeftInLogModeThatTheUserMayNotChangeIsRead()
    {
        QFETCH(bool, throughALink);
        QFETCH(bool, stillWritten);
        if (::geteuid() != 0)
            QSKIP("needs root, to make the file and folder another user's");
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("system"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(root.filePath(QStringLiteral("program"))));
        const QString path = folder + QStringLiteral("/psychic.dll");
        const QString reached = throughALink ? root.filePath(QStringLiteral("program/psychic.dll")) : path;
        QVERIFY(!throughALink || QFile::link(path, reached));
        writeDictionaryFile(path, entriesFor({"Aura", "Tarot"}), kBaseMarker);
        std::unique_ptr<Connection> writer;
        OpenConnection(writer, path);
        writer->Execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (stillWritten) {
            writer->Execute(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
            writer->Execute(QStringLiteral("INSERT INTO psychic VALUES ('seerlex', 'Rune', 'http://r')"));
        } else {
            writer.reset();
        }
        const QStringList beside = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& folderReached : {root.path(), folder, root.filePath(QStringLiteral("program"))})
            QVERIFY(QFile::setPermissions(folderReached, QFile::Permissions(0x7755)));
        for (const QString& file : beside)
            QVERIFY(QFile::setPermissions(folder + u'/' + file, QFile::Permissions(0x6644)));
        AsOrdinaryUser user;
        for (const Trust trust : {Trust::Own, Trust::Looked}) {
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, reached, trust);
            std::unique_ptr<Recordset> rs;
            OpenRecordset(rs, *cn, kSelectAll);
            QCOMPARE(rs->RecordCount(), stillWritten ? 3 : 2);
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), beside);
    }

    void openingAMissingFileFailsAndCreatesNothing()
    {
        const QString path = dir.filePath(QStringLiteral("missing.dll"));
        std::unique_ptr<Connection> cn;
        QVERIFY_THROWS_EXCEPTION(Error, OpenConnection(cn, path));
        QVERIFY(!QFile::exists(path));
    }

    void filesThatAreNoDictionaryFailAtTheQuery_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text file") << QByteArray("this is not a database, just some text\n").repeated(40);
        QTest::newRow("empty database, no table") << QByteArray();
    }
    void filesThatAreNoDictionaryFailAtTheQuery()
    {
        QFETCH(QByteArray, content);
        const QString path = dir.filePath(QStringLiteral("odd-%1.dll").arg(QTest::currentDataTag()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QVERIFY_THROWS_EXCEPTION(Error, openTable(path));
    }

    void anEmptyTableHasNoRowsAndNoFirstRow()
    {
        const QString path = dir.filePath(QStringLiteral("empty.dll"));
        writeDictionaryFile(path, {}, kBaseMarker);
        const Dictionary d = openTable(path);
        QCOMPARE(d.rs->RecordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(Error, d.rs->MoveFirst());
        QVERIFY_THROWS_EXCEPTION(Error, d.rs->Field(QStringLiteral("Key")));
    }

    // A dictionary far larger on disk than its pages (a sparse file) is read within a memory
    // limit, where its recordsets once set aside room for its whole size and the program ended.
    void aSparseDictionaryIsReadWithinAMemoryLimit()
    {
        const QString path = dir.filePath(QStringLiteral("sparse.dll"));
        writeDictionaryFile(path, {{QStringLiteral("Aura"), QStringLiteral("https://d.example/aura")}}, kBaseMarker);
        QVERIFY(QFile::resize(path, qint64(6) << 30));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // As much address space as the process has now, and 1 GiB more.
            QFile status(QStringLiteral("/proc/self/statm"));
            const qint64 pages = status.open(QIODevice::ReadOnly) ? status.readAll().split(' ').value(0).toLongLong() : 0;
            const rlimit limit{rlim_t(pages * ::sysconf(_SC_PAGESIZE) + (qint64(1) << 30)), RLIM_INFINITY};
            if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(2);
            try {
                ::_exit(openTable(path).rs->RecordCount() == 1 ? 0 : 3);
            } catch (...) {
                ::_exit(4);
            }
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void rowsComeInInsertionOrderAndTheCountIsStable()
    {
        const QString path = dir.filePath(QStringLiteral("order.dll"));
        writeDictionaryFile(path, entriesFor({"Zodiac", "aura", "Aura", "Moon"}), kBaseMarker);
        const Dictionary d = openTable(path);
        QCOMPARE(d.rs->RecordCount(), 4);
        d.rs->MoveFirst();
        QStringList seen;
        for (int i = 0; i < d.rs->RecordCount(); ++i) {
            seen << d.rs->Field(QStringLiteral("key")).toString();  // field names ignore case
            d.rs->MoveNext();
        }
        QCOMPARE(seen, QStringList({"Zodiac", "aura", "Aura", "Moon"}));
        QCOMPARE(d.rs->RecordCount(), 4);
        QVERIFY_THROWS_EXCEPTION(Error, d.rs->MoveNext());  // past the end
        QVERIFY_THROWS_EXCEPTION(Error, d.rs->Field(QStringLiteral("Key")));
    }

    // Qt's string hash leaves the vector registers' upper halves in use on some processors, which
    // slows every SSE instruction after it; SQLite's reads run with them clear.
    void readsRunWithTheVectorUpperHalvesClear_data()
    {
        QTest::addColumn<bool>("scan");
        QTest::newRow("one column, row by row") << true;
        QTest::newRow("a recordset") << false;
    }

    void readsRunWithTheVectorUpperHalvesClear()
    {
        QFETCH(bool, scan);
        const QString path = dir.filePath(QStringLiteral("registers-%1.dll").arg(QTest::currentDataTag()));
        writeDictionaryFile(path, entriesFor({"Aura", "Moon"}), kBaseMarker);
        std::unique_ptr<Connection> cn;
        OpenConnection(cn, path);
        QList<bool> inUse;
        cn->CreateTextFunction("upper_halves_in_use", [&](QByteArrayView) {
            inUse << vectorUpperHalvesInUse().value_or(false);
            return true;
        });
        const QString sql = QStringLiteral("Select Key from psychic Where upper_halves_in_use(Key)");
        volatile size_t hash = qHash(QByteArrayLiteral("Aura"), 1);
        Q_UNUSED(hash);
        if (!vectorUpperHalvesInUse().value_or(false))
            QSKIP("Qt's hash leaves the vector registers clear on this processor");
        if (scan) {
            cn->ScanText(sql, [](QByteArrayView) {});
        } else {
            std::unique_ptr<Recordset> rs;
            OpenRecordset(rs, *cn, sql);
        }
        QCOMPARE(inUse, QList<bool>({false, false}));
    }

    void textIsMissingForNullAndBinaryValues()
    {
        const QString path = dir.filePath(QStringLiteral("raw.dll"));
        const QString accented = QStringLiteral("S\u00e9ance \U0001F52E");
        writeRawDictionary(path, {{"x", QVariant(), "l1"}, {"x", QByteArray("\x01\x02", 2), "l2"}, {"x", 42, "l3"},
                                  {"x", accented, QStringLiteral("")}});
        const Dictionary d = openTable(path);
        QCOMPARE(d.rs->Text(QStringLiteral("Key")), std::nullopt);
        QCOMPARE(d.rs->TextUtf8(QStringLiteral("Key")), std::nullopt);
        d.rs->MoveNext();
        QCOMPARE(d.rs->Text(QStringLiteral("Key")), std::nullopt);
        QCOMPARE(d.rs->TextUtf8(QStringLiteral("Key")), std::nullopt);
        QCOMPARE(d.rs->Field(QStringLiteral("Key")).toByteArray(), QByteArray("\x01\x02", 2));
        d.rs->MoveNext();
        QCOMPARE(d.rs->Text(QStringLiteral("Key")), std::optional<QString>(QStringLiteral("42")));
        QCOMPARE(d.rs->Field(QStringLiteral("Key")), QVariant(qlonglong(42)));
        d.rs->MoveNext();
        QCOMPARE(d.rs->Text(QStringLiteral("Key")), std::optional<QString>(accented));
        QCOMPARE(d.rs->TextUtf8(QStringLiteral("Key"))->toByteArray(), accented.toUtf8());
        QCOMPARE(d.rs->Text(QStringLiteral("Link")), std::optional<QString>(QStringLiteral("")));  // empty text is text
        QVERIFY_THROWS_EXCEPTION(Error, d.rs->Field(QStringLiteral("NoSuchField")));

        // A scan passes the same values over, and hands the others on as the same text.
        const auto scanned = [&](const char* column) {
            QList<QByteArray> texts;
            d.cn->ScanText(QStringLiteral("Select %1 from psychic").arg(QLatin1String(column)),
                           [&](QByteArrayView text) { texts << text.toByteArray(); });
            return texts;
        };
        QCOMPARE(scanned("Key"), QList<QByteArray>({"42", accented.toUtf8()}));
        QCOMPARE(scanned("Link"), QList<QByteArray>({"l1", "l2", "l3", ""}));
    }

    void anAppendedRowIsInTheFileAndInTheSameRecordset()
    {
        const QString path = dir.filePath(QStringLiteral("append.dll"));
        writeDictionaryFile(path, entriesFor({"Aura"}), kBaseMarker);
        {
            const Dictionary d = openTable(path);
            d.rs->AddNew();
            d.rs->SetField(QStringLiteral("Names"), QStringLiteral("astro"));
            d.rs->SetField(QStringLiteral("Key"), QStringLiteral("Tarot"));
            d.rs->SetField(QStringLiteral("Link"), QStringLiteral("https://example.org/tarot"));
            d.rs->Update();
            QCOMPARE(d.rs->RecordCount(), 2);
            QCOMPARE(d.rs->Field(QStringLiteral("Key")).toString(), QStringLiteral("Tarot"));  // the new row is current
            d.rs->MoveFirst();
            d.rs->MoveNext();
            QCOMPARE(d.rs->Field(QStringLiteral("Names")).toString(), QStringLiteral("astro"));
        }
        QCOMPARE(keysOf(path), QStringList({"Aura", "Tarot"}));
    }

    // What Update writes reads back the same from the recordset that wrote it and from the file,
    // however the rows set their fields (one prepared insert serves rows that set the same ones).
    void appendedValuesReadBackTheSameFromTheRecordsetAndTheFile()
    {
        const QString path = dir.filePath(QStringLiteral("values.dll"));
        writeDictionaryFile(path, entriesFor({"Aura"}), kBaseMarker);
        struct Row {
            QVariant names, key, link;  // an invalid QVariant: the field is not set
        };
        const std::vector<Row> rows = {
            {QStringLiteral("astro"), QStringLiteral("S\u00e9ance"), QStringLiteral("https://s")},
            {QStringLiteral("astro"), QStringLiteral("Tarot"), QStringLiteral("https://t")},
            {QVariant(), QStringLiteral("Only Key"), QVariant()},
            {QString(), QStringLiteral(""), QByteArray("\x00\x01", 2)},  // null string: NULL; empty: text
            {42, 2.5, true},
            {QStringLiteral("astro"), QStringLiteral("Again"), QStringLiteral("https://a")},
        };
        const QStringList fields = {QStringLiteral("Names"), QStringLiteral("Key"), QStringLiteral("Link")};
        std::vector<QVariantList> written;
        {
            const Dictionary d = openTable(path);
            for (const Row& row : rows) {
                d.rs->AddNew();
                const QVariantList values = {row.names, row.key, row.link};
                for (int i = 0; i < 3; ++i)
                    if (values[i].isValid())
                        d.rs->SetField(fields[i], values[i]);
                d.rs->Update();
                QVariantList current;
                for (const QString& field : fields)
                    current << d.rs->Field(field);
                written.push_back(current);
            }
        }
        const std::vector<QVariantList> expected = {
            {QStringLiteral("astro"), QStringLiteral("S\u00e9ance"), QStringLiteral("https://s")},
            {QStringLiteral("astro"), QStringLiteral("Tarot"), QStringLiteral("https://t")},
            {QVariant(), QStringLiteral("Only Key"), QVariant()},
            {QVariant(), QStringLiteral(""), QByteArray("\x00\x01", 2)},
            {qlonglong(42), 2.5, qlonglong(1)},
            {QStringLiteral("astro"), QStringLiteral("Again"), QStringLiteral("https://a")},
        };
        QCOMPARE(written, expected);
        const Dictionary reread = openTable(path);
        QCOMPARE(reread.rs->RecordCount(), 1 + int(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r) {
            reread.rs->MoveNext();
            QVariantList read;
            for (const QString& field : fields)
                read << reread.rs->Field(field);
            QCOMPARE(read, expected[r]);
        }
    }

    void aReadOnlyRecordsetRefusesToAppend()
    {
        const QString path = dir.filePath(QStringLiteral("ro.dll"));
        writeDictionaryFile(path, {}, kBaseMarker);
        std::unique_ptr<Connection> cn;
        OpenConnection(cn, path);
        Recordset rs;
        rs.Open(kSelectAll, *cn, adOpenKeyset, adLockReadOnly, adCmdText);
        QVERIFY_THROWS_EXCEPTION(Error, rs.AddNew());
    }

    void aRolledBackTransactionLeavesTheFileAsItWas()
    {
        const QString path = dir.filePath(QStringLiteral("tx.dll"));
        writeDictionaryFile(path, entriesFor({"Aura"}), kBaseMarker);
        {
            const Dictionary d = openTable(path);
            d.cn->BeginTrans();
            d.rs->AddNew();
            d.rs->SetField(QStringLiteral("Key"), QStringLiteral("Tarot"));
            d.rs->Update();
            d.cn->RollbackTrans();
        }
        QCOMPARE(keysOf(path), QStringList({"Aura"}));
    }

    // A file from outside: read-only, SQLite's defences on, and checked before it is read.
    void anUntrustedFileIsOpenedReadOnlyWithItsDefences()
    {
        const QString path = dir.filePath(QStringLiteral("outside.dll"));
        writeDictionaryFile(path, entriesFor({"Aura"}), kUpdateMarker);
        const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        {
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, path, Trust::Untrusted);
            const auto setting = [&](const QString& pragma) {
                std::unique_ptr<Recordset> rs;
                OpenRecordset(rs, *cn, QStringLiteral("PRAGMA ") + pragma);
                return rs->Field(pragma).toInt();
            };
            QCOMPARE(setting(QStringLiteral("trusted_schema")), 0);
            QCOMPARE(setting(QStringLiteral("cell_size_check")), 1);
            int defensive = -1;
            QCOMPARE(sqlite3_db_config(cn->handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive), SQLITE_OK);
            QCOMPARE(defensive, 1);

            QVERIFY_THROWS_EXCEPTION(Error, cn->Execute(QStringLiteral("DELETE FROM psychic")));
            std::unique_ptr<Recordset> rs;
            OpenRecordset(rs, *cn, kSelectAll);
            QCOMPARE(rs->RecordCount(), 1);
            rs->AddNew();
            rs->SetField(QStringLiteral("Key"), QStringLiteral("Tarot"));
            QVERIFY_THROWS_EXCEPTION(Error, rs->Update());
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    }

    // The schema of a file from outside is not trusted: a view may not reach what only the
    // program itself should use. The same view works in a file of the program's own.
    void anUntrustedFileCannotRunUnsafeSchemaCode()
    {
        const QString path = dir.filePath(QStringLiteral("view.dll"));
        QFile(path).open(QIODevice::WriteOnly);
        {
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, path);
            cn->Execute(QStringLiteral("CREATE TABLE t (a)"));
            cn->Execute(QStringLiteral("CREATE VIEW psychic AS SELECT 'astro' AS Names, 'k' AS Key, "
                                       "(SELECT name FROM pragma_table_info('t')) AS Link"));
        }
        QCOMPARE(openTable(path).rs->RecordCount(), 1);
        std::unique_ptr<Connection> cn;
        OpenConnection(cn, path, Trust::Untrusted);
        std::unique_ptr<Recordset> rs;
        QVERIFY_THROWS_EXCEPTION(Error, OpenRecordset(rs, *cn, kSelectAll));
    }

    void anUntrustedFileMustPassTheQuickCheck()
    {
        const QString path = dir.filePath(QStringLiteral("damaged.dll"));
        writeDictionaryFile(path, entriesFor(QStringList(4000, QStringLiteral("Aura"))), kUpdateMarker);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        f.write(QByteArray(3 * 4096, '\x7f'));
        f.close();

        std::unique_ptr<Connection> own;
        OpenConnection(own, path);  // opening alone finds nothing wrong
        std::unique_ptr<Connection> cn;
        try {
            OpenConnection(cn, path, Trust::Untrusted);
            QFAIL("no error");
        } catch (const Error& e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("The database file fails its check")), qPrintable(e.text()));
        }
        const QString textFile = dir.filePath(QStringLiteral("text.dll"));
        QFile text(textFile);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("Aura\thttps://d.example/aura\n").repeated(200));
        text.close();
        QVERIFY_THROWS_EXCEPTION(Error, OpenConnection(cn, textFile, Trust::Untrusted));
        QVERIFY_THROWS_EXCEPTION(Error, OpenConnection(cn, dir.filePath(QStringLiteral("nowhere.dll")), Trust::Untrusted));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere.dll"))));
    }
};

QTEST_GUILESS_MAIN(TestDataAccess)
#include "test_data_access.moc"
