// The program's options, run as a process without a display: answered at once, or refused.
#include <QProcess>
#include <QtTest>

namespace {

// This machine's environment with no display and no platform named.
QProcessEnvironment withoutDisplay()
{
    // Starting from the full environment keeps everything else the program needs. Only the names
    // that could lead it to a display or choose a platform plugin are removed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    return env;
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void options_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // what standard output begins with
        QTest::addColumn<QString>("err");  // what standard error holds
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: seerlex" << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: seerlex" << "";
        // SEERLEX_VERSION must expand to a string literal, because it is joined to the literals
        // beside it at compile time.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "seerlex " SEERLEX_VERSION "\n" << "";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "seerlex " SEERLEX_VERSION "\n" << "";
        // Qt's own options, with or without a value, are skipped over, and the program's option
        // that follows them is still answered.
        QTest::newRow("after Qt's options") << QStringList{"-platform", "xcb", "--style=Fusion", "--version"} << 0
                                            << "seerlex " SEERLEX_VERSION "\n" << "";
        // Status 2 marks a usage error, and on standard error the message comes first, followed by
        // the usage text.
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                        << "seerlex: unknown option '--frobnicate'\n\nUsage: seerlex";
        QTest::newRow("unknown after Qt's options") << QStringList{"-style", "Fusion", "-reverse", "-x"} << 2 << ""
                                                    << "unknown option '-x'";
        QTest::newRow("a stray argument") << QStringList{"psychic.dll"} << 2 << ""
                                          << "unexpected argument 'psychic.dll'";
        // A Qt flag that takes no value is not recognised once it is given one, so it is reported
        // as an unknown option.
        QTest::newRow("a flag of Qt's given a value") << QStringList{"--reverse=yes"} << 2 << ""
                                                      << "unknown option '--reverse=yes'";
    }
    // No display and no platform: an answer that needed either would fail here.
    void options()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess p;
        p.setProcessEnvironment(withoutDisplay());
        p.start(QStringLiteral(SEERLEX_PROGRAM), args);
        // The wait is thirty seconds at most, so a program that hangs waiting for a display fails
        // here instead of blocking the run.
        QVERIFY(p.waitForFinished(30000));
        // NormalExit rules out a crash, so the exit code checked below is one the program returned
        // itself.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        const QString stdOut = QString::fromUtf8(p.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), status);
        // An empty expectation requires empty output. Otherwise standard output only has to begin
        // with the text, and standard error only has to contain it somewhere.
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
    }

    // Qt aborts a program that reaches no display; this one says so and ends as a failure.
    void noDisplayReached_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("none named") << QString();
        QTest::newRow("one that is not there") << QStringLiteral(":12345");
    }
    void noDisplayReached()
    {
        QFETCH(QString, display);
        // A fresh temporary folder serves as home, config and runtime folder, so the run neither
        // reads nor writes the user's own settings.
        QTemporaryDir home;
        QProcess p;
        QProcessEnvironment env = withoutDisplay();
        // Only a non-empty name is set; the first row leaves DISPLAY unset altogether.
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            env.insert(QString::fromLatin1(name), home.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SEERLEX_PROGRAM), {});
        QVERIFY(p.waitForFinished(30000));
        const QString stdErr = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        // The program's message must be the last thing on standard error, after anything Qt
        // printed before it.
        QVERIFY2(stdErr.endsWith(QLatin1String("seerlex: no display to open the window on\n")), qPrintable(stdErr));
        // Qt's platform-plugin hint about reinstalling must not appear, because the failure is
        // reported through the program's own message instead.
        QVERIFY2(!stdErr.contains(QLatin1String("Reinstalling")), qPrintable(stdErr));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
