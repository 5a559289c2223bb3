// When the real program loads its web engine module: online, once its window is up; offline, never.
#include "e2e_support.h"

#include "platform/online_query.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>

using namespace seerlex;
using namespace seerlex::e2e;

namespace {
const QString kModule = QStringLiteral("seerlex-web-engine.so");
const QString kCaption = QStringLiteral("Seerlex v1.10");
}  // namespace

class TestWebEngineLoad : public QObject {
    Q_OBJECT

private slots:
    void onlineTheModuleIsLoadedOnceTheWindowIsUp()
    {
        if (!NetworkInterfaceQuery().isOnline())
            QSKIP("this machine is offline");
        Program program(QStringLiteral(SEERLEX_BIN));
        QVERIFY(!program.waitForWindows(kCaption).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(program.maps(kModule), 30000);
    }

    // Run as root with its sandbox on, the engine would end the whole program: it is never
    // loaded, and the program stays, its pane saying why.
    void asRootWithTheSandboxOnTheModuleIsNotLoaded()
    {
        if (geteuid() != 0)
            QSKIP("not run as root");
        if (!NetworkInterfaceQuery().isOnline())
            QSKIP("this machine is offline");
        Program program(QStringLiteral(SEERLEX_BIN), {QStringLiteral("env"), QStringLiteral("-u"),
                                                      QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")});
        QVERIFY(!program.waitForWindows(kCaption).isEmpty());
        for (int waited = 0; waited < 8000; waited += 250) {
            QTest::qWait(250);
            QVERIFY(program.running());
        }
        QVERIFY(!program.maps(kModule));
    }

    void offlineTheModuleIsNeverLoaded()
    {
        // A network namespace of its own has only a loopback interface: the program finds itself
        // offline.
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rn"), QStringLiteral("true")}) != 0)
            QSKIP("no network namespace can be made here");
        // The virtual display sometimes turns a client away just after another was killed; such a
        // start ends at once and is tried again.
        std::unique_ptr<Program> program;
        QStringList main;
        for (int attempt = 0; attempt < 3 && main.isEmpty(); ++attempt) {
            program = std::make_unique<Program>(QStringLiteral(SEERLEX_BIN), QStringList{QStringLiteral("unshare"), QStringLiteral("-rn")});
            main = program->waitForWindows(kCaption, 15000);
        }
        QVERIFY(!main.isEmpty());
        // Closing the main window brings up the closing screen: the program has long passed the
        // turn after its first paint, when an online one asks for the module.
        pressKeys(main.first(), QStringLiteral("alt+x"));
        QTRY_VERIFY_WITH_TIMEOUT(!program->waitForWindows(kCaption, 1000).contains(main.first()), 30000);
        QVERIFY(!program->waitForWindows(kCaption).isEmpty());
        QVERIFY(program->process().state() == QProcess::Running);
        QVERIFY(!program->maps(kModule));
        QVERIFY(!program->maps(QStringLiteral("libQt6WebEngine")));
    }
};

QTEST_GUILESS_MAIN(TestWebEngineLoad)
#include "test_web_engine_load.moc"
