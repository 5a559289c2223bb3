// The maintainer's tool, driven as a process on real files.
#include "dictionary/mod_db.h"
#include "support/fixtures.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
    static Result run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(SEERLEX_DICT), args);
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
        QTest::newRow("empty link") << QByteArray("Aura\thttps://a\nTarot\t\n") << ":2:";
        QTest::newRow("blank line") << QByteArray("Aura\thttps://a\n\nTarot\thttps://t\n") << ":2:";
        QTest::newRow("carriage return") << QByteArray("Aura\thttps://a\r\n") << ":1:";
        QTest::newRow("not UTF-8") << QByteArray("Aura\thttps://a\nS\xe9" "ance\thttps://s\n") << ":2: not valid UTF-8";
        QTest::newRow("no final line feed") << QByteArray("Aura\thttps://a") << "line feed";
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

        // An update file dumps the same way; only the marker differs.
        const QString update = dir.filePath(QStringLiteral("round-update.dll"));
        QCOMPARE(run({QStringLiteral("make-update"), dir.filePath(QStringLiteral("round.tsv")), update}).status, 0);
        QCOMPARE(run({QStringLiteral("dump"), update}).outBytes, source);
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
    }
    void badFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        write(QStringLiteral("text.dll"), QByteArray("Aura\thttps://a\n").repeated(200));
        databaseWith(QStringLiteral("other.dll"), {QStringLiteral("CREATE TABLE other (Names TEXT, Key TEXT, Link TEXT)")});
        databaseWith(QStringLiteral("columns.dll"), {QStringLiteral("CREATE TABLE psychic (Key TEXT, Link TEXT)")});
        makeDamagedDictionary(dir.filePath(QStringLiteral("damaged.dll")));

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

    void usageErrors()
    {
        QCOMPARE(run({}).status, 2);
        QCOMPARE(run({QStringLiteral("frobnicate")}).status, 2);
        QCOMPARE(run({QStringLiteral("build"), QStringLiteral("only-one")}).status, 2);
        QCOMPARE(run({QStringLiteral("dump")}).status, 2);
        QCOMPARE(run({QStringLiteral("check"), QStringLiteral("a"), QStringLiteral("b")}).status, 2);
        QCOMPARE(run({QStringLiteral("dump"), QStringLiteral("--exact"), QStringLiteral("a")}).status, 2);
        QCOMPARE(run({QStringLiteral("--help")}).status, 0);
    }

    void everyCommandHasHelp_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("synopsis");
        QTest::newRow("build") << "build" << "build [--force] SOURCE OUTPUT";
        QTest::newRow("dump") << "dump" << "dump FILE";
        QTest::newRow("make-update") << "make-update" << "make-update [--force] SOURCE OUTPUT";
        QTest::newRow("check") << "check" << "check FILE";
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
