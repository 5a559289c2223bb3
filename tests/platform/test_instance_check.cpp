// The instance lock, in real folders: a second copy is seen where the runtime folder takes no lock.
#include "platform/instance_check.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace seerlex;

class TestInstanceCheck : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;
    QTemporaryDir temp;

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        qputenv("TMPDIR", temp.path().toUtf8());
    }

    void aSecondCopyIsSeen()
    {
        LockFileInstanceCheck first;
        QVERIFY(!first.anotherRunning());
        LockFileInstanceCheck second;
        QVERIFY(second.anotherRunning());
    }

    // The lock file in the runtime folder is another user's (or cannot be made): the copies meet
    // in the temporary folder instead of each running unchecked.
    void aRuntimeFolderWithoutALockSendsTheCopiesToTheTemporaryFolder()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to give the lock file to another user");
        {
            LockFileInstanceCheck once;
            QVERIFY(!once.anotherRunning());
        }
        const QStringList locks = QDir(runtime.path()).entryList({QStringLiteral("*.lock")}, QDir::Files);
        QCOMPARE(locks.size(), 1);
        if (::chown(QFile::encodeName(runtime.filePath(locks[0])).constData(), 65534, 65534) != 0)
            QSKIP("the lock file cannot be given to another user here");

        LockFileInstanceCheck first;
        QVERIFY(!first.anotherRunning());
        LockFileInstanceCheck second;
        QVERIFY(second.anotherRunning());
        QCOMPARE(QDir(temp.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestInstanceCheck)
#include "test_instance_check.moc"
