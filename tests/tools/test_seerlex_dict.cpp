// The maintainer's tool, driven as a process.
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
    };
    static Result run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(SEERLEX_DICT), args);
        p.waitForFinished(30000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

private slots:
    void buildMakesADictionaryOfTheSource()
    {
        const QString source = write(QStringLiteral("ok.tsv"), "Aura\thttps://a.example/aura\nS\xc3\xa9" "ance\thttps://a.example/s\n");
        const QString out = dir.filePath(QStringLiteral("ok.dll"));
        const Result r = run({QStringLiteral("build"), source, out});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(test::keysOf(out), QStringList({QStringLiteral("Aura"), QStringLiteral("Séance")}));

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
        QTest::newRow("empty key") << QByteArray("\thttps://a\n") << ":1:";
        QTest::newRow("blank line") << QByteArray("Aura\thttps://a\n\nTarot\thttps://t\n") << ":2:";
        QTest::newRow("no final line feed") << QByteArray("Aura\thttps://a") << "line feed";
    }
    void buildNamesTheMalformedLine()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, where);
        const QString out = dir.filePath(QStringLiteral("bad.dll"));
        const Result r = run({QStringLiteral("build"), write(QStringLiteral("bad.tsv"), source), out});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(where), qPrintable(r.err));
        QVERIFY(!QFile::exists(out));
    }

    void usageErrors()
    {
        QCOMPARE(run({}).status, 2);
        QCOMPARE(run({QStringLiteral("frobnicate")}).status, 2);
        QCOMPARE(run({QStringLiteral("build"), QStringLiteral("only-one")}).status, 2);
        const Result help = run({QStringLiteral("build"), QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("SOURCE OUTPUT")));
    }
};

QTEST_GUILESS_MAIN(TestSeerlexDict)
#include "test_seerlex_dict.moc"
