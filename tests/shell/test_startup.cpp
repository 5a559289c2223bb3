// The start-up procedure in this process: its two refusals and a normal start.
#include "platform/forms.h"
#include "shell/app.h"
#include "support/fakes.h"
#include "support/fixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::test;

class TestStartup : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<FakeServices> fakes;

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        defineForms();
    }
    void init()
    {
        folder = std::make_unique<AppFolder>();
        fakes = std::make_unique<FakeServices>();
    }
    void cleanup()
    {
        unloadAllForms();
        fakes.reset();
        folder.reset();
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("dictionary");
        QTest::addColumn<bool>("otherInstance");
        QTest::addColumn<QString>("message");
        QTest::newRow("dictionary missing") << false << false
                                            << "Files Needed To Run Seerlex Is Missing\rPlease Reinstall Software.";
        QTest::newRow("missing comes before running") << false << true
                                                      << "Files Needed To Run Seerlex Is Missing\rPlease Reinstall Software.";
        QTest::newRow("already running") << true << true << "Application is already running";
    }
    void refusals()
    {
        QFETCH(bool, dictionary);
        QFETCH(bool, otherInstance);
        QFETCH(QString, message);
        if (dictionary)
            folder->writeDictionary(entriesFor({"Aura"}));
        fakes->instance->running = otherInstance;
        QSignalSpy ended(&forms(), &Forms::allUnloaded);

        forms().get(QStringLiteral("frmStartup"));

        QCOMPARE(fakes->messages->texts(), QStringList({message}));
        QCOMPARE(fakes->messages->shown[0].icon, MessageBox::Icon::Information);
        QVERIFY(forms().empty());
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toInt(), 1);
        QCOMPARE(forms().exitStatus(), 1);
    }

    void aNormalStartOpensThePaneInTheMainWindow()
    {
        folder->writeDictionary(entriesFor({"Aura", "Tarot"}));
        forms().get(QStringLiteral("frmStartup"));
        QVERIFY(fakes->messages->shown.empty());  // first run: no question
        QWidget* startup = forms().find(QStringLiteral("frmStartup"));
        QVERIFY(startup && !startup->isVisible());
        QVERIFY(forms().find(QStringLiteral("frmMain"))->isVisible());
        QVERIFY(forms().find(QStringLiteral("MDI"))->isVisible());
        const auto loaded = forms().loaded();
        QCOMPARE(loaded.front(), startup);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
