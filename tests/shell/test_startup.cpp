// The start-up procedure in this process: its two refusals, a normal start, and a user's own
// copy of the dictionary brought up to date.
#include "dictionary/dictionary_file.h"
#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "platform/forms.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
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

    // The user's own copy takes in, at start, the rows an upgrade added to the system's
    // dictionary, and keeps the rows the user merged; the list shows them all. A copy that is
    // current already is left as it is, whichever of the two files was written last.
    void theUsersOwnCopyFollowsTheSystemsDictionaryAtStart()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QVERIFY(QDir(data.path()).mkdir(QStringLiteral("seerlex")));
        const QString own = data.filePath(QStringLiteral("seerlex/psychic.dll"));
        writeRawDictionary(own, {{kBaseMarker, "Aura", "https://a/1"}, {kUpdateMarker, "Chakra", "https://u/1"}});
        folder->writeDictionaryRows({{kBaseMarker, "Aura", "https://a/1"}, {kBaseMarker, "Tarot", "https://a/2"}});

        forms().get(QStringLiteral("frmStartup"));
        QCOMPARE(keysOf(own), QStringList({"Aura", "Tarot", "Chakra"}));
        QCOMPARE(keysOf(folder->dictionary()), QStringList({"Aura", "Tarot"}));
        QCOMPARE(static_cast<MainWindow*>(forms().find(QStringLiteral("MDI")))->search()->lstKeys->items(),
                 QStringList({"Aura", "Tarot", "Chakra"}));
        unloadAllForms();

        const QFileInfo before(own);
        const QDateTime modified = before.lastModified();
        const qint64 changed = QFileInfo(own).metadataChangeTime().toMSecsSinceEpoch();
        forms().get(QStringLiteral("frmStartup"));
        QCOMPARE(QFileInfo(own).lastModified(), modified);
        QCOMPARE(QFileInfo(own).metadataChangeTime().toMSecsSinceEpoch(), changed);
        unloadAllForms();

        // An upgrade replaces the system's dictionary while the program runs, and the user then
        // merges into their copy: the copy is the newer file, yet the next start takes the rows in.
        folder->writeDictionaryRows(
            {{kBaseMarker, "Aura", "https://a/1"}, {kBaseMarker, "Tarot", "https://a/2"}, {kBaseMarker, "Runes", "https://a/3"}});
        QVERIFY(QFile::remove(own));
        writeRawDictionary(own, {{kBaseMarker, "Aura", "https://a/1"}, {kBaseMarker, "Tarot", "https://a/2"},
                                 {kUpdateMarker, "Chakra", "https://u/1"}, {kUpdateMarker, "Dowsing", "https://u/2"}});
        forms().get(QStringLiteral("frmStartup"));
        QCOMPARE(keysOf(own), QStringList({"Aura", "Tarot", "Runes", "Chakra", "Dowsing"}));
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
