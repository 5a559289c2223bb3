// The settings store on a real file, read by a user who may not write it.
#include "platform/error.h"
#include "platform/settings_store.h"
#include "support/ordinary_user.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace seerlex;

class TestSettingsStore : public QObject {
    Q_OBJECT
    QTemporaryDir config;

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QVERIFY(QFile::setPermissions(config.path(), QFile::Permissions(0x7755)));
    }

    void aStoreThatCannotBeWrittenStillReads()
    {
        SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWindowLeft"), QStringLiteral("200"));
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        const QString folder = config.filePath(name);
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7555)));
        QVERIFY(QFile::setPermissions(folder + u'/' + name + QStringLiteral(".ini"), QFile::Permissions(0x6444)));
        {
            test::AsOrdinaryUser user;
            // As at start, when the reminder's date is stored behind and cannot be.
            SaveSettingBehind(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("today"));
            GetSetting(QStringLiteral("Settings"), QStringLiteral("Duration"));  // waits for that write
            QCOMPARE(GetSetting(QStringLiteral("Settings"), QStringLiteral("MainWindowLeft")), QStringLiteral("200"));
            QVERIFY_THROWS_EXCEPTION(Error, SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWindowTop"),
                                                        QStringLiteral("100")));
        }
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7755)));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
