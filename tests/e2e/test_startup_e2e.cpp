// Start-up as a user meets it: real processes, real message boxes, the instance lock.
#include "e2e_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace seerlex::e2e;

class TestStartupE2e : public QObject {
    Q_OBJECT
    QTemporaryDir install;  // a copy of the program with its dictionary
    QString dictionary() const { return install.filePath(QStringLiteral("psychic.dll")); }

    // Answers the message box "Seerlex" with Enter and returns the program's exit status.
    static int answerMessageAndWait(Program& program)
    {
        const QStringList boxes = program.waitForWindows(QStringLiteral("Seerlex"));
        if (boxes.isEmpty())
            return -100;
        pressKeys(boxes.first(), QStringLiteral("Return"));
        if (!program.waitForEnd())
            return -101;
        return program.process().exitCode();
    }

private slots:
    void initTestCase()
    {
        for (const char* name : {"seerlex", "psychic.dll"})
            QVERIFY(QFile::copy(QStringLiteral(SEERLEX_BIN "/") + QLatin1String(name), install.filePath(QLatin1String(name))));
        QFile::setPermissions(install.filePath(QStringLiteral("seerlex")), QFile::ReadOwner | QFile::ExeOwner);
    }

    void oneInstanceAtATimeAndAMissingDictionaryFirst()
    {
        auto first = std::make_unique<Program>(install.path());
        QVERIFY2(!first->waitForWindows(QStringLiteral("Seerlex v1.10")).isEmpty(), "the first instance did not open");

        // The dictionary gone: the missing-files message, even though another instance runs.
        QVERIFY(QFile::rename(dictionary(), dictionary() + QStringLiteral(".away")));
        {
            Program second(install.path());
            QCOMPARE(answerMessageAndWait(second), 1);
        }
        QVERIFY(QFile::rename(dictionary() + QStringLiteral(".away"), dictionary()));

        // With the dictionary back: "Application is already running", and the first goes on.
        {
            Program second(install.path());
            QCOMPARE(answerMessageAndWait(second), 1);
        }
        QVERIFY(first->running());

        // A killed instance leaves its lock behind; it must not block the next start.
        first->process().kill();
        QVERIFY(first->waitForEnd());
        first.reset();
        Program third(install.path());
        const QStringList opened = third.waitForWindows(QStringLiteral("Seerlex v1.10"), 15000);
        QVERIFY2(!opened.isEmpty(), "a start after a crash was refused");
    }
};

QTEST_GUILESS_MAIN(TestStartupE2e)
#include "test_startup_e2e.moc"
