// The maintainer's tool, driven as a process on real files.
#include "dictionary/mod_db.h"
#include "support/dictionary_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace seerlex;

class TestSeerlexDict : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    struct Result {
        int status;
        QString out;
        QString err;
        QByteArray outBytes;
    };
    static Result run(const QStringList& args, const QString& program = QStringLiteral(SEERLEX_DICT))
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(30000);
        const QByteArray out = p.readAllStandardOutput();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(out),
                QString::fromUtf8(p.readAllStandardError()), out};
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // A database file whose table `psychic` has been replaced by the given statements.
    QString databaseWith(const QString& name, const QStringList& statements)
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        writeDictionaryFile(path, {}, kBaseMarker);
        std::unique_ptr<Connection> cn;
        OpenConnection(cn, path);
        cn->Execute(QStringLiteral("DROP TABLE psychic"));
        for (const QString& sql : statements)
            cn->Execute(sql);
        return path;
    }
    static QStringList namesOf(const QString& path)
    {
        const Dictionary d = openTable(path);
        QStringList names;
        for (int i = 0; i < d.rs->RecordCount(); ++i, d.rs->MoveNext())
            names << d.rs->Text(QStringLiteral("Names")).value_or(QString());
        return names;
    }

private slots:
    void buildMakesADictionaryOfTheSource()
    {
        const QString source = write(QStringLiteral("ok.tsv"), "Aura\thttps://a.example/aura\nS\xc3\xa9" "ance\thttps://a.example/s\n");
        const QString out = dir.filePath(QStringLiteral("ok.dll"));
        const Result r = run({QStringLiteral("build"), source, out});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(test::keysOf(out), QStringList({QStringLiteral("Aura"), QStringLiteral("Séance")}));
        QCOMPARE(namesOf(out), QStringList({kBaseMarker, kBaseMarker}));

        const Result again = run({QStringLiteral("build"), source, out});
        QCOMPARE(again.status, 1);
        QVERIFY(again.err.contains(QStringLiteral("exists")));
        QCOMPARE(run({QStringLiteral("build"), QStringLiteral("--force"), source, out}).status, 0);
    }

    void buildNamesTheMalformedLine_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("where");
        QTest::newRow("no tab") << QByteArray("Aura\thttps://a\nTarot https://t\n") << ":2:";
        QTest::newRow("two tabs") << QByteArray("Aura\thttps://a\tx\n") << ":1:";
        QTest::newRow("empty key") << QByteArray("\thttps://a\n") << ":1:";
        QTest::newRow("a key that is a byte order mark alone") << QByteArray("\xef\xbb\xbf\thttps://a\n") << ":1:";
        QTest::newRow("empty link") << QByteArray("Aura\thttps://a\nTarot\t\n") << ":2:";
        QTest::newRow("blank line") << QByteArray("Aura\thttps://a\n\nTarot\thttps://t\n") << ":2:";
        QTest::newRow("carriage return") << QByteArray("Aura\thttps://a\r\n") << ":1:";
        QTest::newRow("not UTF-8") << QByteArray("Aura\thttps://a\nS\xe9" "ance\thttps://s\n") << ":2: not valid UTF-8";
        QTest::newRow("no final line feed") << QByteArray("Aura\thttps://a") << "line feed";
        QTest::newRow("a row longer than a file's row may be")
            << QByteArray("Aura\thttps://a\n" + QByteArray(64 * 1024 - 40, 'k') + "\thttps://k\n") << ":2: a line longer";
    }
    void buildNamesTheMalformedLine()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, where);
        for (const QString& command : {QStringLiteral("build"), QStringLiteral("make-update")}) {
            const QString out = dir.filePath(QStringLiteral("bad.dll"));
            const Result r = run({command, write(QStringLiteral("bad.tsv"), source), out});
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.contains(where), qPrintable(r.err));
            QVERIFY(!QFile::exists(out));
        }
    }

    void buildThenDumpGivesTheSourceBack()
    {
        const QByteArray source = "Zodiac\thttps://a.example/z\nAura Reading\thttps://a.example/a#r\n"
                                  "D\xc3\xa9j\xc3\xa0 Vu\thttps://a.example/D%C3%A9j%C3%A0\n Spaced \thttps://a.example/s?q=1&r\n";
        const QString built = dir.filePath(QStringLiteral("round.dll"));
        QCOMPARE(run({QStringLiteral("build"), write(QStringLiteral("round.tsv"), source), built}).status, 0);
        const Result dumped = run({QStringLiteral("dump"), built});
        QVERIFY2(dumped.status == 0, qPrintable(dumped.err));
        QCOMPARE(dumped.outBytes, source);

        // An update file dumps the same way; only the marker differs. (Its Keys have no outer
        // spaces, which the update refuses.)
        const QByteArray updateSource = source.first(source.indexOf(" Spaced"));
        const QString update = dir.filePath(QStringLiteral("round-update.dll"));
        QCOMPARE(run({QStringLiteral("make-update"), write(QStringLiteral("round-update.tsv"), updateSource), update}).status, 0);
        QCOMPARE(run({QStringLiteral("dump"), update}).outBytes, updateSource);
    }

    void dumpRefusesRowsThatWouldNotReadBack_data()
    {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QVariant>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("tab in key") << QVariant(QStringLiteral("Au\tra")) << QVariant(QStringLiteral("https://a")) << "Row 2";
        QTest::newRow("line feed in link") << QVariant(QStringLiteral("Aura")) << QVariant(QStringLiteral("https://a\nb")) << "Row 2";
        QTest::newRow("empty key") << QVariant(QStringLiteral("")) << QVariant(QStringLiteral("https://a")) << "Row 2";
        QTest::newRow("NULL key") << QVariant() << QVariant(QStringLiteral("https://a")) << "Row 2";
        QTest::newRow("binary link") << QVariant(QStringLiteral("Aura")) << QVariant(QByteArray("https://a")) << "Row 2";
    }
    void dumpRefusesRowsThatWouldNotReadBack()
    {
        QFETCH(QVariant, key);
        QFETCH(QVariant, link);
        QFETCH(QString, message);
        const QString path = dir.filePath(QStringLiteral("odd.dll"));
        QFile::remove(path);
        test::writeRawDictionary(path, {{kBaseMarker, QStringLiteral("Tarot"), QStringLiteral("https://t")}, {kBaseMarker, key, link}});
        const Result r = run({QStringLiteral("dump"), path});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY2(r.out.isEmpty(), "no partial output");
    }

    void makeUpdateMarksEveryRowAstro()
    {
        const QString source = write(QStringLiteral("update.tsv"), "Aura\thttps://a\nTarot\thttps://t\n");
        const QString out = dir.filePath(QStringLiteral("update.dll"));
        QCOMPARE(run({QStringLiteral("make-update"), source, out}).status, 0);
        QCOMPARE(namesOf(out), QStringList({QStringLiteral("astro"), QStringLiteral("astro")}));
        QCOMPARE(test::keysOf(out), QStringList({QStringLiteral("Aura"), QStringLiteral("Tarot")}));

        const Result verdict = run({QStringLiteral("check"), out});
        QCOMPARE(verdict.status, 0);
        QVERIFY2(verdict.out.contains(QStringLiteral("OK, 2 entries, an update file")), qPrintable(verdict.out));

        QCOMPARE(run({QStringLiteral("make-update"), source, out}).status, 1);
        QCOMPARE(run({QStringLiteral("make-update"), QStringLiteral("--force"), source, out}).status, 0);
    }

    // An update file is made, and passes the check, only as the program's update takes it; a
    // dictionary file is not held to the update's rules.
    void updateFilesKeepToTheUpdatesRules_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("problem");
        QTest::newRow("outer spaces") << QByteArray(" Spaced \thttps://a\n") << "its Key begins or ends with a space";
        QTest::newRow("a script for a Link") << QByteArray("Bad\tjavascript:alert(1)\n") << "its Link is not an http or https address";
    }
    void updateFilesKeepToTheUpdatesRules()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, problem);
        const QString source = write(QStringLiteral("rules.tsv"), "Aura\thttps://a\n" + line);
        const QString out = dir.filePath(QStringLiteral("rules.dll"));
        QFile::remove(out);
        const Result made = run({QStringLiteral("make-update"), source, out});
        QCOMPARE(made.status, 1);
        QVERIFY2(made.err.contains(QStringLiteral(":2: ") + problem), qPrintable(made.err));
        QVERIFY(!QFile::exists(out));

        // Built as a dictionary, it is sound; marked as an update, the check says what the update
        // would refuse.
        QCOMPARE(run({QStringLiteral("build"), source, out}).status, 0);
        QCOMPARE(run({QStringLiteral("check"), out}).status, 0);
        {
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, out);
            cn->Execute(QStringLiteral("UPDATE psychic SET Names = 'astro'"));
        }
        const Result checked = run({QStringLiteral("check"), out});
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.out, out + QStringLiteral(": NOT OK, 1 problem(s)\n  row 2: an update would refuse it: ") + problem + "\n");
    }

    void checkPassesASoundDictionary()
    {
        const QString out = dir.filePath(QStringLiteral("sound.dll"));
        QCOMPARE(run({QStringLiteral("build"), write(QStringLiteral("sound.tsv"), "Aura\thttps://a\n"), out}).status, 0);
        const Result r = run({QStringLiteral("check"), out});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, out + QStringLiteral(": OK, 1 entries, a dictionary file\n"));

        const QString empty = dir.filePath(QStringLiteral("empty.dll"));
        writeDictionaryFile(empty, {}, kBaseMarker);
        QCOMPARE(run({QStringLiteral("check"), empty}).status, 0);
    }

    void checkListsEveryBadValueByRow()
    {
        const QString path = dir.filePath(QStringLiteral("values.dll"));
        QFile::remove(path);
        test::writeRawDictionary(path, {
            {kBaseMarker, QStringLiteral("Aura"), QStringLiteral("https://a")},
            {kBaseMarker, QVariant(), QStringLiteral("https://b")},
            {kBaseMarker, QStringLiteral("Tarot"), QByteArray("https://t")},
            {kBaseMarker, QStringLiteral(""), QVariant()},
        });
        const Result r = run({QStringLiteral("check"), path});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, path + QStringLiteral(": NOT OK, 4 problem(s)\n"
                                              "  row 2: Key is NULL\n"
                                              "  row 3: Link is not text\n"
                                              "  row 4: Key is empty\n"
                                              "  row 4: Link is NULL\n"));
    }

    // A dictionary left with rows in its write-ahead log, as a writer that ended without folding
    // the log in leaves it: the commands that only read it must leave both files as they are.
    void readingLeavesTheFileAsItFoundIt_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("printed");
        QTest::newRow("check") << QStringList{QStringLiteral("check")} << ": OK, 2 entries, a dictionary file\n";
        QTest::newRow("dump") << QStringList{QStringLiteral("dump")} << "Aura\thttps://a\nTarot\thttps://t\n";
        QTest::newRow("search") << QStringList{QStringLiteral("search"), QStringLiteral("tarot")} << "Tarot\n";
        QTest::newRow("search in the module")
            << QStringList{QStringLiteral("search"), QStringLiteral("--exact"), QStringLiteral("--"), QStringLiteral("tarot")}
            << "Tarot\n";
    }
    void readingLeavesTheFileAsItFoundIt()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, printed);
        const QString path = dir.filePath(QStringLiteral("logged.dll"));
        for (const QString& part : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
            QFile::remove(part);
        test::writeDictionaryWithLoggedRow(path, {{QStringLiteral("Aura"), QStringLiteral("https://a")}},
                                           {QStringLiteral("Tarot"), QStringLiteral("https://t")});
        const QString log = path + QStringLiteral("-wal");
        const QByteArray file = contents(path);
        const QByteArray logged = contents(log);
        QVERIFY(!logged.isEmpty());

        const Result r = run(command + QStringList{path});

        QCOMPARE(r.out, command.first() == u"check" ? path + printed : printed);
        QCOMPARE(contents(path), file);
        QCOMPARE(contents(log), logged);
    }

    // Files the commands that read a dictionary must refuse, each with its own reason.
    void badFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("missing.dll") << "no such file";
        QTest::newRow("not a database") << QStringLiteral("text.dll") << "not a database";
        QTest::newRow("wrong table") << QStringLiteral("other.dll") << "no such table: psychic";
        QTest::newRow("missing column") << QStringLiteral("columns.dll") << "no Names column";
        QTest::newRow("damaged") << QStringLiteral("damaged.dll") << "malformed";
        QTest::newRow("an endless view") << QStringLiteral("view.dll") << "psychic table is a view";
        QTest::newRow("a change never finished") << QStringLiteral("unfinished.dll") << "waits in the journal beside it";
    }
    void badFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        write(QStringLiteral("text.dll"), QByteArray("Aura\thttps://a\n").repeated(200));
        databaseWith(QStringLiteral("other.dll"), {QStringLiteral("CREATE TABLE other (Names TEXT, Key TEXT, Link TEXT)")});
        QDir(dir.path()).mkdir(QStringLiteral("folder.dll"));
        if (!QFileInfo::exists(dir.filePath(QStringLiteral("fifo.dll"))))
            QCOMPARE(mkfifo(qPrintable(dir.filePath(QStringLiteral("fifo.dll"))), 0600), 0);
        databaseWith(QStringLiteral("columns.dll"), {QStringLiteral("CREATE TABLE psychic (Key TEXT, Link TEXT)")});
        makeDamagedDictionary(dir.filePath(QStringLiteral("damaged.dll")));
        if (!QFileInfo::exists(dir.filePath(QStringLiteral("unfinished.dll"))))
            test::writeDictionaryWithUnfinishedChange(dir.filePath(QStringLiteral("unfinished.dll")));
        databaseWith(QStringLiteral("view.dll"),
                     {QStringLiteral("CREATE VIEW psychic AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                                     "SELECT 'astro' AS Names, 'k' || x AS Key, 'https://l/' || x AS Link FROM c")});

        const QString path = dir.filePath(file);
        const Result checked = run({QStringLiteral("check"), path});
        QCOMPARE(checked.status, 1);
        QVERIFY2((checked.out + checked.err).contains(reason), qPrintable(checked.out + checked.err));

        // dump needs only Key and Link, so the missing Names column does not stop it.
        if (file == u"columns.dll")
            return;
        const Result dumped = run({QStringLiteral("dump"), path});
        QCOMPARE(dumped.status, 1);
        QVERIFY2(dumped.err.contains(reason), qPrintable(dumped.err));
        QVERIFY(dumped.out.isEmpty());
    }

    // The search reads a file itself where it can; a view that makes rows without end goes to the
    // commands, which refuse it, in either mode.
    void searchRefusesAnEndlessView_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("exact") << QStringList{QStringLiteral("search"), QStringLiteral("aura")};
        QTest::newRow("wildcard") << QStringList{QStringLiteral("search"), QStringLiteral("--wildcard"), QStringLiteral("k")};
    }
    void searchRefusesAnEndlessView()
    {
        QFETCH(QStringList, args);
        const QString view = databaseWith(QStringLiteral("view.dll"),
            {QStringLiteral("CREATE VIEW psychic AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                            "SELECT 'astro' AS Names, 'k' || x AS Key, 'https://l/' || x AS Link FROM c")});

        const Result searched = run(args << view);

        QCOMPARE(searched.status, 1);
        QVERIFY2(searched.err.contains(u"psychic table is a view"), qPrintable(searched.err));
    }

    // A file the tool is given may be one from outside: the bounds of update files hold for it
    // too. Here its Key is computed with a pattern longer than allowed.
    void aFileBeyondTheBoundsIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("check") << QStringList{QStringLiteral("check")};
        QTest::newRow("dump") << QStringList{QStringLiteral("dump")};
        QTest::newRow("search") << QStringList{QStringLiteral("search"), QStringLiteral("moon")};
    }
    void aFileBeyondTheBoundsIsRefused()
    {
        QFETCH(QStringList, args);
        const QString file = databaseWith(QStringLiteral("pattern.dll"),
            {QStringLiteral("CREATE TABLE psychic (Names TEXT, k TEXT, Link TEXT)"),
             QStringLiteral("INSERT INTO psychic VALUES ('astro', 'Moon', 'https://u.example/moon')"),
             QStringLiteral("ALTER TABLE psychic ADD COLUMN Key AS (iif(glob(printf('%.*c', 1000, 'a'), k), '', k)) VIRTUAL")});

        const Result result = run(args << file);

        QCOMPARE(result.status, 1);
        QVERIFY2((result.out + result.err).contains(u"pattern too complex"), qPrintable(result.out + result.err));
    }

    // The keys the Search button lists, through the tool; the dictionary holds the awkward keys.
    void searchListsWhatTheSearchButtonLists_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("keys");
        const QStringList auraKeys = {QStringLiteral("Aura"), QStringLiteral("Aura Reading")};
        QTest::newRow("exact by default") << QStringList{QStringLiteral("AURA")} << auraKeys;
        QTest::newRow("exact trims spaces") << QStringList{QStringLiteral("--exact"), QStringLiteral("  aura ")} << auraKeys;
        QTest::newRow("exact, term longer than a key")
            << QStringList{QStringLiteral("aura readings")} << QStringList{};
        QTest::newRow("exact keeps a tab") << QStringList{QStringLiteral("\taura")} << QStringList{QStringLiteral("\tAura Tab")};
        QTest::newRow("exact, accented") << QStringList{QStringLiteral("SÉ")} << QStringList{QStringLiteral("Séance")};
        QTest::newRow("wildcard") << QStringList{QStringLiteral("--wildcard"), QStringLiteral("aura")}
                                  << QStringList{QStringLiteral("Aura"), QStringLiteral("Human Aura"), QStringLiteral("Aura Reading"),
                                                 QStringLiteral("\tAura Tab")};
        QTest::newRow("wildcard does not trim") << QStringList{QStringLiteral("--wildcard"), QStringLiteral(" aura")}
                                                << QStringList{QStringLiteral("Human Aura")};
        QTest::newRow("asterisks are removed, not gaps")
            << QStringList{QStringLiteral("--wildcard"), QStringLiteral("*a*ra*")} << QStringList{};
        QTest::newRow("lone asterisk: every non-empty key")
            << QStringList{QStringLiteral("--wildcard"), QStringLiteral("*")}
            << QStringList{QStringLiteral("Aura"), QStringLiteral("Human Aura"), QStringLiteral("Aura Reading"),
                           QStringLiteral("Séance"), QStringLiteral("\tAura Tab")};
    }
    void searchListsWhatTheSearchButtonLists()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, keys);
        const QString path = searchDictionary();
        const Result r = run(QStringList{QStringLiteral("search")} + args + QStringList{path});
        if (keys.isEmpty()) {
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.contains(QStringLiteral("Keyword not found")), qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
            return;
        }
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(r.out, keys.join(u'\n') + u'\n');
    }

    void searchRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank term, exact") << QStringList{QStringLiteral("   "), QStringLiteral("@dict")} << 1 << "Please Enter Search Term";
        QTest::newRow("blank term, wildcard")
            << QStringList{QStringLiteral("--wildcard"), QStringLiteral(" "), QStringLiteral("@dict")} << 1 << "Please Enter Search Term";
        QTest::newRow("missing file") << QStringList{QStringLiteral("aura"), QStringLiteral("missing.dll")} << 1 << "no such file";
        QTest::newRow("not a dictionary") << QStringList{QStringLiteral("aura"), QStringLiteral("@text")} << 1 << "as a dictionary: file is not a database";
        QTest::newRow("both modes")
            << QStringList{QStringLiteral("--exact"), QStringLiteral("--wildcard"), QStringLiteral("aura"), QStringLiteral("@dict")}
            << 2 << "Usage: seerlex-dict search";
        QTest::newRow("no file") << QStringList{QStringLiteral("aura")} << 2 << "Usage: seerlex-dict search";
    }
    void searchRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        args.replaceInStrings(QStringLiteral("@dict"), searchDictionary());
        args.replaceInStrings(QStringLiteral("@text"), write(QStringLiteral("text.txt"), "Aura\thttps://a\n"));
        const Result r = run(QStringList{QStringLiteral("search")} + args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // The tool answers a plain search that ASCII rules decide with SQLite alone, and hands every
    // other command line to its commands module: a copy of the tool without the module shows which.
    void quickSearchNeedsNoModule_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("listed");  // nothing: the line went to the module
        QTest::newRow("exact") << QStringList{"search", "AURA", "@dict"} << "Aura\nAura Reading\n";
        QTest::newRow("exact, spaces trimmed") << QStringList{"search", "--exact", "  aura ", "@dict"} << "Aura\nAura Reading\n";
        QTest::newRow("exact, a key not ASCII told apart by its start") << QStringList{"search", "h", "@dict"} << "Human Aura\n";
        QTest::newRow("no key found") << QStringList{"search", "zzz", "@dict"} << QString();
        QTest::newRow("term not ASCII") << QStringList{"search", "sé", "@dict"} << QString();
        QTest::newRow("a key listed not ASCII") << QStringList{"search", "s", "@dict"} << QString();
        QTest::newRow("wildcard, a key not ASCII") << QStringList{"search", "--wildcard", "aura", "@dict"} << QString();
        QTest::newRow("blank term") << QStringList{"search", "  ", "@dict"} << QString();
        QTest::newRow("option after the operands") << QStringList{"search", "aura", "@dict", "--wildcard"} << QString();
        QTest::newRow("after --") << QStringList{"search", "--", "aura", "@dict"} << QString();
        QTest::newRow("not a regular file") << QStringList{"search", "aura", "@folder"} << QString();
        QTest::newRow("another command") << QStringList{"dump", "@dict"} << QString();
    }
    void quickSearchNeedsNoModule()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, listed);
        const QString alone = dir.filePath(QStringLiteral("alone/bin/seerlex-dict"));
        if (!QFile::exists(alone)) {
            QVERIFY(QDir().mkpath(QFileInfo(alone).path()));
            QVERIFY(QFile::copy(QStringLiteral(SEERLEX_DICT), alone));
        }
        args.replaceInStrings(QStringLiteral("@dict"), searchDictionary());
        args.replaceInStrings(QStringLiteral("@folder"), dir.path());
        const Result r = run(args, alone);
        if (listed.isEmpty()) {
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.startsWith(QStringLiteral("seerlex-dict: ")) && r.err.contains(QStringLiteral("seerlex-dict-commands.so")),
                     qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
        } else {
            QVERIFY2(r.status == 0, qPrintable(r.err));
            QCOMPARE(r.out, listed);
        }
    }

    // The issue's round: make-update, then merge into a copy of a dictionary, appends exactly the new links.
    void mergeAppendsExactlyTheNewLinks()
    {
        const QString dictionary = dir.filePath(QStringLiteral("merge-into.dll"));
        QFile::remove(dictionary);
        QCOMPARE(run({QStringLiteral("build"),
                      write(QStringLiteral("base.tsv"), "Aura\thttps://a.example/aura\nTarot\thttps://a.example/tarot\n"), dictionary})
                     .status,
                 0);
        const QString update = dir.filePath(QStringLiteral("merge-update.dll"));
        QFile::remove(update);
        QCOMPARE(run({QStringLiteral("make-update"),
                      write(QStringLiteral("update.tsv"),
                            "Aura\thttps://a.example/aura\n"            // already there
                            "Aura\thttps://b.example/aura\n"            // same Key, new Link
                            "Tarot\thttps://a.example/TAROT\n"          // Link differs by case only
                            "Zener Cards\thttps://a.example/zener\n"
                            "Zener Cards again\thttps://a.example/zener\n"),  // repeated Link
                      update})
                     .status,
                 0);

        const Result merged = run({QStringLiteral("merge"), update, dictionary});
        QVERIFY2(merged.status == 0, qPrintable(merged.err));
        QCOMPARE(merged.out, QStringLiteral("Seerlex Successfully Updated\nPlease restart dictionary \n"
                                            "3 record(s) appended; the dictionary holds 5.\n"));
        QCOMPARE(run({QStringLiteral("dump"), dictionary}).outBytes,
                 QByteArray("Aura\thttps://a.example/aura\nTarot\thttps://a.example/tarot\n"
                            "Aura\thttps://b.example/aura\nTarot\thttps://a.example/TAROT\nZener Cards\thttps://a.example/zener\n"));
        QCOMPARE(namesOf(dictionary), QStringList({kBaseMarker, kBaseMarker, kUpdateMarker, kUpdateMarker, kUpdateMarker}));

        // A second merge finds every link there and still reports success.
        const Result again = run({QStringLiteral("merge"), update, dictionary});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.contains(QStringLiteral("0 record(s) appended; the dictionary holds 5.")), qPrintable(again.out));
    }

    // Refusals carry the program's own messages, on two lines where it has two, and change nothing.
    // After "--" a file may be named with a leading "-"; before it, such a name is an unknown option.
    // After it, "-h" is a term, not a call for help.
    void aFileNamedLikeAnOptionFollowsDoubleDash()
    {
        QDir::setCurrent(dir.path());
        const QString source = write(QStringLiteral("dash.tsv"), "Rune\thttps://u.example/rune\n");
        QFile::remove(dir.filePath(QStringLiteral("-u.dll")));
        QCOMPARE(run({QStringLiteral("make-update"), QStringLiteral("--"), source, QStringLiteral("-u.dll")}).status, 0);
        QCOMPARE(run({QStringLiteral("build"), QStringLiteral("--force"), source, dir.filePath(QStringLiteral("dash.dll"))}).status, 0);
        QCOMPARE(run({QStringLiteral("merge"), QStringLiteral("-u.dll"), dir.filePath(QStringLiteral("dash.dll"))}).status, 2);
        const Result r = run({QStringLiteral("merge"), QStringLiteral("--"), QStringLiteral("-u.dll"), dir.filePath(QStringLiteral("dash.dll"))});
        QCOMPARE(r.status, 0);
        QCOMPARE(run({QStringLiteral("search"), QStringLiteral("--"), QStringLiteral("-rune"), dir.filePath(QStringLiteral("dash.dll"))}).status, 1);
        // A term that reads like a call for help is a term there too.
        const Result help = run({QStringLiteral("search"), QStringLiteral("--"), QStringLiteral("-h"), dir.filePath(QStringLiteral("dash.dll"))});
        QCOMPARE(help.status, 1);
        QVERIFY2(!help.out.contains(QStringLiteral("Usage")), qPrintable(help.out));
    }

    void mergeRefusals_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<QString>("message");
        QTest::newRow("rows not marked") << "unmarked.dll" << "target.dll" << "seerlex-dict: This is the wrong file! Lookup online help\n";
        QTest::newRow("empty update file") << "empty.dll" << "target.dll" << "seerlex-dict: There is nothing to Update\n";
        QTest::newRow("update is no database") << "text.dll" << "target.dll" << "seerlex-dict: There is nothing to Update\n";
        QTest::newRow("dictionary is no database")
            << "marked.dll" << "text.dll" << "seerlex-dict: The dictionary was not updated\nIt cannot be read: file is not a database\n";
        QTest::newRow("dictionary without its table")
            << "marked.dll" << "other.dll" << "seerlex-dict: The dictionary was not updated\nIt cannot be read: no such table: psychic";
        QTest::newRow("missing update file") << "missing.dll" << "target.dll" << "seerlex-dict: \"@missing.dll\": no such file\n";
        // Refused at once: opening a FIFO would wait for a writer for good.
        QTest::newRow("update is a FIFO") << "fifo.dll" << "target.dll" << "seerlex-dict: \"@fifo.dll\" is not a regular file\n";
        QTest::newRow("update is a folder") << "folder.dll" << "target.dll" << "seerlex-dict: \"@folder.dll\" is not a regular file\n";
        QTest::newRow("dictionary is a folder") << "marked.dll" << "folder.dll" << "seerlex-dict: \"@folder.dll\" is not a regular file\n";
    }
    void mergeRefusals()
    {
        QFETCH(QString, update);
        QFETCH(QString, dictionary);
        QFETCH(QString, message);
        const QString source = write(QStringLiteral("refusal.tsv"), "Aura\thttps://a\nTarot\thttps://t\n");
        for (const QString& name : {QStringLiteral("unmarked.dll"), QStringLiteral("marked.dll"), QStringLiteral("target.dll")})
            QFile::remove(dir.filePath(name));
        QCOMPARE(run({QStringLiteral("build"), source, dir.filePath(QStringLiteral("unmarked.dll"))}).status, 0);
        QCOMPARE(run({QStringLiteral("make-update"), source, dir.filePath(QStringLiteral("marked.dll"))}).status, 0);
        QCOMPARE(run({QStringLiteral("build"), write(QStringLiteral("target.tsv"), "Séance\thttps://s\n"),
                      dir.filePath(QStringLiteral("target.dll"))})
                     .status,
                 0);
        QFile::remove(dir.filePath(QStringLiteral("empty.dll")));
        writeDictionaryFile(dir.filePath(QStringLiteral("empty.dll")), {}, kUpdateMarker);
        write(QStringLiteral("text.dll"), QByteArray("Aura\thttps://a\n").repeated(200));
        databaseWith(QStringLiteral("other.dll"), {QStringLiteral("CREATE TABLE other (Names TEXT, Key TEXT, Link TEXT)")});
        QDir(dir.path()).mkdir(QStringLiteral("folder.dll"));
        if (!QFileInfo::exists(dir.filePath(QStringLiteral("fifo.dll"))))
            QCOMPARE(mkfifo(qPrintable(dir.filePath(QStringLiteral("fifo.dll"))), 0600), 0);

        const QString target = dir.filePath(dictionary);
        const QByteArray before = contents(target);
        const Result r = run({QStringLiteral("merge"), dir.filePath(update), target});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QString(message).replace(QStringLiteral("@"), dir.path() + u'/')), qPrintable(r.err));
        QVERIFY(!r.err.contains(u'\r'));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(contents(target), before);
    }

    // build --force and make-update --force killed as they rename the new file into place: the
    // old file is still there, whole. Not killed: the new file, with the mode the umask leaves.
    void aForcedBuildKilledAtTheRenameKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("build") << "build";
        QTest::newRow("make-update") << "make-update";
    }
    void aForcedBuildKilledAtTheRenameKeepsTheOldFile()
    {
        QFETCH(QString, command);
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("strace is needed to kill the tool at the rename");
        const QString oldSource = write(QStringLiteral("old.tsv"), "Aura\thttps://a.example/aura\n");
        const QString newSource = write(QStringLiteral("new.tsv"), "Tarot\thttps://a.example/tarot\n");
        const QString out = dir.filePath(QStringLiteral("forced.dll"));
        QFile::remove(out);
        QCOMPARE(run({command, oldSource, out}).status, 0);
        const QByteArray old = contents(out);

        // strace kills the tool as it enters the call that renames a file.
        QProcess killed;
        killed.start(QStringLiteral("strace"),
                     {QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                      QStringLiteral("-e"), QStringLiteral("trace=rename,renameat,renameat2"),
                      QStringLiteral("-e"), QStringLiteral("inject=rename,renameat,renameat2:signal=KILL"),
                      QStringLiteral(SEERLEX_DICT), command, QStringLiteral("--force"), newSource, out});
        QVERIFY(killed.waitForFinished(30000));
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        QCOMPARE(contents(out), old);

        const mode_t mask = ::umask(022);
        const Result r = run({command, QStringLiteral("--force"), newSource, out});
        ::umask(mask);
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(test::keysOf(out), QStringList{QStringLiteral("Tarot")});
        QCOMPARE(QFileInfo(out).permissions() & 0x0777, QFile::Permissions(0x0644) & 0x0777);
    }

    // A forced build over a dictionary replaces the whole of it, a damaged one too: the rows its
    // log still held do not come back over the new file, and the new file is the old one's to
    // read, whatever the umask.
    void aForcedBuildReplacesTheWholeOldFile_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("rows left in its log") << false;
        QTest::newRow("damaged") << true;
    }
    void aForcedBuildReplacesTheWholeOldFile()
    {
        QFETCH(bool, damaged);
        const QString source = write(QStringLiteral("new.tsv"), "Tarot\thttps://a.example/tarot\n");
        const QString out = dir.filePath(QStringLiteral("replaced.dll"));
        for (const QString& part : {out, out + QStringLiteral("-wal"), out + QStringLiteral("-shm")})
            QFile::remove(part);
        if (damaged)
            makeDamagedDictionary(out);
        else
            test::writeDictionaryWithLoggedRow(out, test::entriesFor({QStringLiteral("Aura"), QStringLiteral("Chakra")}),
                                               {QStringLiteral("Rune"), QStringLiteral("https://a.example/rune")});
        QVERIFY(QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

        const mode_t mask = ::umask(077);
        const Result r = run({QStringLiteral("build"), QStringLiteral("--force"), source, out});
        ::umask(mask);

        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(run({QStringLiteral("dump"), out}).out, QStringLiteral("Tarot\thttps://a.example/tarot\n"));
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("-wal")));
        QCOMPARE(QFileInfo(out).permissions() & 0x0777, QFile::Permissions(0x0644) & 0x0777);
    }

    // where: the user's own copy when there is one, otherwise the dictionary beside the program.
    void whereNamesTheDictionaryInUseAndWhy()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        const QString beside = QFileInfo(QStringLiteral(SEERLEX_DICT)).absolutePath() + QStringLiteral("/psychic.dll");
        Result r = run({QStringLiteral("where")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(beside + QStringLiteral("\nthe dictionary beside the program")), qPrintable(r.out));

        const QString own = data.filePath(QStringLiteral("seerlex/psychic.dll"));
        QVERIFY(QDir(data.path()).mkdir(QStringLiteral("seerlex")));
        writeDictionaryFile(own, {{QStringLiteral("Aura"), QStringLiteral("https://a/1")}}, kBaseMarker);
        r = run({QStringLiteral("where")});
        QVERIFY2(r.out.startsWith(own + QStringLiteral("\nyour own copy")), qPrintable(r.out));
        QCOMPARE(run({QStringLiteral("where"), QStringLiteral("extra")}).status, 2);
        qunsetenv("XDG_DATA_HOME");

        // Without HOME, the account's own home folder, not "/".
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        r = run({QStringLiteral("where")});
        qputenv("HOME", home);
        const QString accountHome = QFile::decodeName(getpwuid(geteuid())->pw_dir);
        QVERIFY2(r.out.contains(QStringLiteral("no copy of your own at %1/.local/share/seerlex/psychic.dll").arg(accountHome)),
                 qPrintable(r.out));
    }

    // rebase: the base's rows, then the rows merged into the copy whose links the base lacks.
    void rebase_data()
    {
        using Rows = QList<QStringList>;  // Names, Key, Link
        QTest::addColumn<Rows>("base");
        QTest::addColumn<Rows>("copy");  // empty: no copy yet
        QTest::addColumn<Rows>("result");
        QTest::addColumn<bool>("written");
        const QStringList b1{"seerlex", "Aura", "https://a/1"}, b2{"seerlex", "Tarot", "https://a/2"},
            b3{"seerlex", "Rune", "https://a/3"}, m1{"astro", "Chakra", "https://u/1"},
            m2{"astro", "Ley", "https://a/3"};
        QTest::newRow("already current: not touched") << Rows{b1, b2} << Rows{b1, b2, m1} << Rows{b1, b2, m1} << false;
        QTest::newRow("the base gained a row") << Rows{b1, b2, b3} << Rows{b1, b2, m1} << Rows{b1, b2, b3, m1} << true;
        QTest::newRow("the base lost a row") << Rows{b1} << Rows{b1, b2, m1} << Rows{b1, m1} << true;
        QTest::newRow("a merged link the base now has") << Rows{b1, b3} << Rows{b1, m2, m1} << Rows{b1, b3, m1} << true;
        QTest::newRow("no copy yet") << Rows{b1, b2} << Rows{} << Rows{b1, b2} << true;
    }
    void rebase()
    {
        using Rows = QList<QStringList>;
        QFETCH(Rows, base);
        QFETCH(Rows, copy);
        QFETCH(Rows, result);
        QFETCH(bool, written);
        const auto rawRows = [](const Rows& rows) {
            std::vector<test::RawRow> raw;
            for (const QStringList& r : rows)
                raw.push_back({r[0], r[1], r[2]});
            return raw;
        };
        const QString basePath = dir.filePath(QStringLiteral("rebase-base.dll"));
        const QString copyPath = dir.filePath(QStringLiteral("rebase-copy.dll"));
        QFile::remove(basePath);
        QFile::remove(copyPath);
        test::writeRawDictionary(basePath, rawRows(base));
        struct stat before {};
        if (!copy.isEmpty()) {
            test::writeRawDictionary(copyPath, rawRows(copy));
            QVERIFY(QFile::setPermissions(copyPath, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(::stat(QFile::encodeName(copyPath).constData(), &before), 0);
        }
        const Result r = run({QStringLiteral("rebase"), basePath, copyPath});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(r.out, written ? QStringLiteral("brought up to date\n") : QStringLiteral("already up to date\n"));
        Rows got;
        const Dictionary d = openTable(copyPath);
        for (int i = 0; i < d.rs->RecordCount(); ++i, d.rs->MoveNext())
            got << QStringList{d.rs->Text(QStringLiteral("Names")).value_or(QString()),
                               d.rs->Text(QStringLiteral("Key")).value_or(QString()),
                               d.rs->Text(QStringLiteral("Link")).value_or(QString())};
        QCOMPARE(got, result);
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(copyPath).constData(), &after), 0);
        if (!copy.isEmpty()) {
            QCOMPARE(after.st_mode, before.st_mode);  // mode kept
            QCOMPARE(after.st_ino == before.st_ino, !written);  // untouched, or replaced whole
        }
    }

    // Left in write-ahead-log mode by another program, a copy that is otherwise current is taken
    // out of it: a reinstall then mends a system dictionary that users could no longer read.
    void rebaseTakesACopyOutOfLogMode()
    {
        const QString basePath = dir.filePath(QStringLiteral("log-base.dll"));
        const QString copyPath = dir.filePath(QStringLiteral("log-copy.dll"));
        const std::vector<test::RawRow> rows{{"seerlex", "Aura", "https://a/1"}, {"astro", "Chakra", "https://u/1"}};
        test::writeRawDictionary(basePath, {rows[0]});
        test::writeRawDictionary(copyPath, rows);
        {
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, copyPath);
            cn->Execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        QVERIFY(keepsAWriteAheadLog(copyPath));
        const Result r = run({QStringLiteral("rebase"), basePath, copyPath});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("brought up to date\n"));
        QVERIFY(!keepsAWriteAheadLog(copyPath));
        QCOMPARE(openTable(copyPath).rs->RecordCount(), 2);
        QCOMPARE(run({QStringLiteral("rebase"), basePath, copyPath}).out, QStringLiteral("already up to date\n"));
    }

    void usageErrors()
    {
        QCOMPARE(run({}).status, 2);
        QCOMPARE(run({QStringLiteral("frobnicate")}).status, 2);
        QCOMPARE(run({QStringLiteral("build"), QStringLiteral("only-one")}).status, 2);
        QCOMPARE(run({QStringLiteral("dump")}).status, 2);
        QCOMPARE(run({QStringLiteral("check"), QStringLiteral("a"), QStringLiteral("b")}).status, 2);
        QCOMPARE(run({QStringLiteral("dump"), QStringLiteral("--exact"), QStringLiteral("a")}).status, 2);
        QCOMPARE(run({QStringLiteral("merge"), QStringLiteral("only-one")}).status, 2);
        QCOMPARE(run({QStringLiteral("--help")}).status, 0);
        const Result version = run({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("seerlex-dict " SEERLEX_VERSION "\n"));
    }

    void everyCommandHasHelp_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("synopsis");
        QTest::newRow("build") << "build" << "build [--force] SOURCE OUTPUT";
        QTest::newRow("dump") << "dump" << "dump FILE";
        QTest::newRow("make-update") << "make-update" << "make-update [--force] SOURCE OUTPUT";
        QTest::newRow("check") << "check" << "check FILE";
        QTest::newRow("search") << "search" << "search [--exact|--wildcard] TERM FILE";
        QTest::newRow("merge") << "merge" << "merge UPDATE FILE";
        QTest::newRow("rebase") << "rebase" << "rebase BASE COPY";
        QTest::newRow("where") << "where" << "where";
    }
    void everyCommandHasHelp()
    {
        QFETCH(QString, command);
        QFETCH(QString, synopsis);
        const Result help = run({command, QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.startsWith(QStringLiteral("Usage: seerlex-dict ") + synopsis + u'\n'), qPrintable(help.out));
        QVERIFY(run({QStringLiteral("--help")}).out.contains(synopsis));
    }

private:
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Keys in table order that the search cases need: one with a tab, one accented, a NULL Key.
    QString searchDictionary()
    {
        const QString path = dir.filePath(QStringLiteral("search.dll"));
        if (!QFile::exists(path)) {
            test::writeRawDictionary(path, {
                {kBaseMarker, QStringLiteral("Aura"), QStringLiteral("https://a/1")},
                {kBaseMarker, QStringLiteral("Human Aura"), QStringLiteral("https://a/2")},
                {kBaseMarker, QVariant(), QStringLiteral("https://a/3")},
                {kBaseMarker, QStringLiteral("Aura Reading"), QStringLiteral("https://a/4")},
                {kBaseMarker, QStringLiteral(""), QStringLiteral("https://a/5")},
                {kBaseMarker, QStringLiteral("Séance"), QStringLiteral("https://a/6")},
                {kBaseMarker, QStringLiteral("\tAura Tab"), QStringLiteral("https://a/7")},
            });
            // Another tool may have indexed the keys; the keys still come in table order.
            std::unique_ptr<Connection> cn;
            OpenConnection(cn, path);
            cn->Execute(QStringLiteral("Create Index keys On psychic (Key)"));
        }
        return path;
    }

    // A real dictionary cut in half: SQLite sees pages missing.
    void makeDamagedDictionary(const QString& path)
    {
        if (QFile::exists(path))
            return;
        QStringList keys;
        for (int i = 0; i < 3000; ++i)
            keys << QStringLiteral("Term %1").arg(i);
        writeDictionaryFile(path, test::entriesFor(keys), kBaseMarker);
        QFile file(path);
        QVERIFY(file.resize(file.size() / 2));
    }
};

QTEST_GUILESS_MAIN(TestSeerlexDict)
#include "test_seerlex_dict.moc"
