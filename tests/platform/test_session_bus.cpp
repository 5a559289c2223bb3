// Whether a session bus can be found decides whether the program tells the D-Bus library there is
// none: a wrong "none" would cut a desktop's accessibility support off from its bus.
#include "platform/session_bus.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace seerlex;

class TestSessionBus : public QObject {
    Q_OBJECT

private slots:
    void aBusIsLookedForWhereverOneCouldBe_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("userBus");
        QTest::addColumn<int>("launcher");  // 0: none, 1: a file that cannot run, 2: a program
        QTest::addColumn<bool>("found");
        QTest::newRow("address given") << "unix:path=/run/user/1000/bus" << false << 0 << true;
        QTest::newRow("the user's bus") << "" << true << 0 << true;
        QTest::newRow("a launcher on the path") << "" << false << 2 << true;
        QTest::newRow("a launcher that cannot run") << "" << false << 1 << false;
        QTest::newRow("none of them") << "" << false << 0 << false;
    }
    void aBusIsLookedForWhereverOneCouldBe()
    {
        QFETCH(QString, address);
        QFETCH(bool, userBus);
        QFETCH(int, launcher);
        QFETCH(bool, found);
        QTemporaryDir runtime, bin;
        if (userBus) {
            QFile bus(runtime.filePath(QStringLiteral("bus")));
            QVERIFY(bus.open(QIODevice::WriteOnly));
        }
        if (launcher > 0) {
            QFile program(bin.filePath(QStringLiteral("dbus-launch")));
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            if (launcher == 2)
                program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        }
        QProcessEnvironment environment;
        if (!address.isEmpty())
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QCOMPARE(sessionBusCanBeFound(environment, {bin.path()}), found);
    }
};

QTEST_GUILESS_MAIN(TestSessionBus)
#include "test_session_bus.moc"
