// The shipped dictionary: its text source is well formed, and the build holds exactly that source.
#include "source_file.h"

#include "dictionary/mod_db.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace seerlex;

class TestShippedDictionary : public QObject {
    Q_OBJECT
    std::vector<Entry> source;

    static QString where(size_t index, const Entry& entry)
    {
        return QStringLiteral("line %1 (\"%2\")").arg(index + 1).arg(entry.key);
    }

private slots:
    void initTestCase() { source = readSource(QStringLiteral(SEERLEX_SOURCE)); }

    void everyRowIsAReadableEntry()
    {
        QVERIFY2(source.size() >= 600, qPrintable(QString::number(source.size())));
        for (size_t i = 0; i < source.size(); ++i) {
            const Entry& entry = source[i];
            QVERIFY2(entry.key.trimmed() == entry.key, qPrintable(where(i, entry) + QStringLiteral(": outer spaces in Key")));
            QVERIFY2(entry.link.trimmed() == entry.link, qPrintable(where(i, entry) + QStringLiteral(": outer spaces in Link")));
            const QUrl url(entry.link, QUrl::StrictMode);
            QVERIFY2(url.isValid() && url.scheme() == u"https" && !url.host().isEmpty(),
                     qPrintable(where(i, entry) + QStringLiteral(": not an https address: ") + entry.link));
        }
    }

    void linksAreDistinct()
    {
        QHash<QString, size_t> seen;
        for (size_t i = 0; i < source.size(); ++i) {
            const auto previous = seen.constFind(source[i].link);
            if (previous != seen.cend())
                QFAIL(qPrintable(where(i, source[i]) + QStringLiteral(" repeats the Link of line %1").arg(*previous + 1)));
            seen.insert(source[i].link, i);
        }
    }

    // The order of the rows: Keys compared after case folding, UTF-16 unit by unit, each
    // strictly after the one before (so no two Keys differ by case alone).
    void keysAreInOrderWithoutRegardToCase()
    {
        for (size_t i = 1; i < source.size(); ++i)
            QVERIFY2(source[i - 1].key.toCaseFolded() < source[i].key.toCaseFolded(),
                     qPrintable(where(i, source[i]) + QStringLiteral(" is not after \"%1\"").arg(source[i - 1].key)));
    }

    void theExamplesArePresent()
    {
        QStringList keys;
        for (const Entry& entry : source)
            keys << entry.key;
        for (const QString& key : {QStringLiteral("Aura"), QStringLiteral("Aura Reading"), QStringLiteral("Human Aura")})
            QVERIFY2(keys.contains(key), qPrintable(key));
    }

    void theBuiltFileHoldsTheSource()
    {
        const QString built = QStringLiteral(SEERLEX_DICTIONARY);
        QCOMPARE(readDictionaryFile(built), source);
        const Dictionary d = openTable(built);
        for (int i = 0; i < d.rs->RecordCount(); ++i, d.rs->MoveNext())
            QCOMPARE(d.rs->Text(QStringLiteral("Names")), std::optional<QString>(kBaseMarker));

        // Round trip through the tool: dump gives the source back byte for byte.
        QProcess dump;
        dump.start(QStringLiteral(SEERLEX_DICT), {QStringLiteral("dump"), built});
        QVERIFY(dump.waitForFinished(30000));
        QCOMPARE(dump.exitCode(), 0);
        QFile file(QStringLiteral(SEERLEX_SOURCE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(dump.readAllStandardOutput(), file.readAll());
    }

    // The examples as the maintainer's tool finds them in the shipped dictionary.
    void theExamplesAreFoundAsTheProgramFindsThem()
    {
        const QStringList exact = tool({QStringLiteral("search"), QStringLiteral("aura"), QStringLiteral(SEERLEX_DICTIONARY)});
        QVERIFY(exact.contains(QStringLiteral("Aura")));
        QVERIFY(exact.contains(QStringLiteral("Aura Reading")));
        QVERIFY(!exact.contains(QStringLiteral("Human Aura")));
        const QStringList wildcard = tool({QStringLiteral("search"), QStringLiteral("--wildcard"), QStringLiteral("aura"),
                                           QStringLiteral(SEERLEX_DICTIONARY)});
        for (const QString& key : {QStringLiteral("Aura"), QStringLiteral("Aura Reading"), QStringLiteral("Human Aura")})
            QVERIFY2(wildcard.contains(key), qPrintable(key));
    }

    // make-update, then merge into a copy of the shipped dictionary: exactly the new links are
    // appended after the shipped rows, whatever the update repeats of them.
    void anUpdateAppendsExactlyItsNewLinks()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("psychic.dll"));
        QVERIFY(QFile::copy(QStringLiteral(SEERLEX_DICTIONARY), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        const QByteArray fresh = "Astral Cord\thttps://updates.example/astral-cord\nZener Test\thttps://updates.example/zener\n";
        QByteArray updateSource;
        for (size_t i = 0; i < source.size(); i += 97)  // some shipped rows, already in the dictionary
            updateSource += (source[i].key + u'\t' + source[i].link + u'\n').toUtf8();
        updateSource += fresh;
        QFile sourceFile(dir.filePath(QStringLiteral("update.tsv")));
        QVERIFY(sourceFile.open(QIODevice::WriteOnly));
        sourceFile.write(updateSource);
        sourceFile.close();

        const QString update = dir.filePath(QStringLiteral("update.dll"));
        tool({QStringLiteral("make-update"), sourceFile.fileName(), update});
        tool({QStringLiteral("merge"), update, copy});

        QFile shipped(QStringLiteral(SEERLEX_SOURCE));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(tool({QStringLiteral("dump"), copy}).join(u'\n').toUtf8() + '\n', shipped.readAll() + fresh);
    }

private:
    // Runs the tool, which must succeed; its output lines.
    static QStringList tool(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(SEERLEX_DICT), args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            qFatal("seerlex-dict %s failed: %s", qPrintable(args.join(u' ')), p.readAllStandardError().constData());
        QString out = QString::fromUtf8(p.readAllStandardOutput());
        if (out.endsWith(u'\n'))
            out.chop(1);
        return out.split(u'\n');
    }
};

QTEST_GUILESS_MAIN(TestShippedDictionary)
#include "test_shipped_dictionary.moc"
