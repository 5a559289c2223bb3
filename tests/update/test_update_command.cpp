// File, Update on the real main window: the dialog, the merge on real files, the progress
// window, the messages, the list and the focus. The file dialog and message box are fakes; the
// progress window is real with a short tick.
#include "update_fixtures.h"

#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "platform/file_dialog.h"
#include "platform/forms.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "update/merge.h"
#include "update/progress_window.h"
#include "update/update_command.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::test;
using namespace std::chrono_literals;

namespace {
const std::vector<Entry> kBase = {{"Aura", "https://d.example/aura"}, {"Tarot", "https://d.example/tarot"}};
const QString kNotUpdated = QStringLiteral("The dictionary was not updated\r");
}  // namespace

class TestUpdateCommand : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<FakeServices> fakes;
    int progressWindows = 0;

    MainWindow* mdi() const { return static_cast<MainWindow*>(forms().find(QStringLiteral("MDI"))); }
    SearchPanel* panel() const { return mdi()->search(); }
    QString updateFile() const { return folder->file(QStringLiteral("update.dll")); }

    // File, Update with this file chosen in the dialog (the empty text: the user cancels).
    void update(const QString& chosen)
    {
        fakes->fileDialog->choice = chosen;
        panel()->lstKeys->setFocus();
        mdi()->mnuUpdate->trigger();
    }

    // Emptying the search box refills the list from the dictionary.
    QStringList listedAfterARefill()
    {
        panel()->txtKey->setText(QStringLiteral("x"));
        panel()->txtKey->clear();
        return panel()->lstKeys->items();
    }

private slots:
    void initTestCase()
    {
        defineForms();
        forms().define(QStringLiteral("frmPB"), [this] {
            ++progressWindows;
            return new ProgressWindow(nullptr, 1ms);
        });
    }
    void init()
    {
        folder = std::make_unique<AppFolder>();
        folder->writeDictionary(kBase);
        fakes = std::make_unique<FakeServices>();
        progressWindows = 0;
        forms().show(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowExposed(mdi()));
        QApplication::setActiveWindow(mdi());
        QVERIFY(QTest::qWaitForWindowActive(mdi()));
    }
    void cleanup()
    {
        unloadAllForms();
        fakes.reset();
        folder.reset();
    }

    void cancellingTheDialogEndsSilently()
    {
        const QByteArray before = contentsOf(folder->dictionary());
        mdi()->CD->FileName = QStringLiteral("/left/over.dll");
        update(QString());
        QCOMPARE(mdi()->CD->FileName, QString());
        QVERIFY(fakes->messages->shown.empty());
        QCOMPARE(progressWindows, 0);
        QCOMPARE(contentsOf(folder->dictionary()), before);
    }

    void aGoodFileIsMergedThenTheBarRunsAndTheUserIsAskedToRestart()
    {
        writeRows(updateFile(), marked({{"Chakra", "https://u.example/chakra"}, kBase[0], {"Dowsing", "https://u.example/dowsing"}}));
        update(updateFile());

        QCOMPARE(mdi()->CD->FileName, updateFile());
        QCOMPARE(progressWindows, 1);
        QVERIFY(!forms().isLoaded(QStringLiteral("frmPB")));
        QCOMPARE(fakes->messages->texts(), QStringList{QStringLiteral("Seerlex Successfully Updated\rPlease restart dictionary ")});
        QCOMPARE(fakes->messages->shown[0].icon, MessageBox::Icon::Information);
        QCOMPARE(fakes->messages->shown[0].buttons, MessageBox::Buttons::Ok);
        QCOMPARE(mdi()->focusWidget(), panel()->txtKey);
        QCOMPARE(rowsOf(folder->dictionary()).mid(2), marked({{"Chakra", "https://u.example/chakra"}, {"Dowsing", "https://u.example/dowsing"}}));

        // The list is repainted, not refilled: the new terms come with the next fill.
        QCOMPARE(panel()->lstKeys->items(), QStringList({"Aura", "Tarot"}));
        QCOMPARE(listedAfterARefill(), QStringList({"Aura", "Tarot", "Chakra", "Dowsing"}));
    }

    void aKeyWithAnotherLinkIsListedTwiceAfterARefill()
    {
        writeRows(updateFile(), marked({{"Tarot", "https://u.example/tarot-cards"}}));
        update(updateFile());
        QCOMPARE(fakes->messages->texts(), QStringList{kUpdated});
        QCOMPARE(listedAfterARefill(), QStringList({"Aura", "Tarot", "Tarot"}));
    }

    void theSameFileTwiceRunsTheBarAndThanksBothTimes()
    {
        writeRows(updateFile(), marked({{"Chakra", "https://u.example/chakra"}}));
        update(updateFile());
        const QByteArray once = contentsOf(folder->dictionary());
        update(updateFile());
        QCOMPARE(progressWindows, 2);
        QCOMPARE(fakes->messages->texts(), QStringList({kUpdated, kUpdated}));
        QCOMPARE(contentsOf(folder->dictionary()), once);
    }

    // A refused or failed update: its message, no progress window, no thanks, the focus back in
    // the search box, and every byte of the dictionary as it was.
    void refusals_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty table") << "empty" << kNothingToUpdate;
        QTest::newRow("not a database") << "text" << kNothingToUpdate;
        QTest::newRow("wrong table") << "wrong table" << kNothingToUpdate;
        QTest::newRow("Astro in the third of five") << "Astro" << kWrongFile;
        QTest::newRow("no Names column") << "no Names" << kWrongFile;
        QTest::newRow("oversized file") << "oversized"
                                        << kNotUpdated + "The update file holds 32,769 records; it may hold at most 32,768";
        QTest::newRow("read-only dictionary") << "read-only" << kNotUpdated + "It cannot be written: attempt to write a readonly database";
        QTest::newRow("locked dictionary") << "locked" << kNotUpdated + "It cannot be written: database is locked";
    }
    void refusals()
    {
        QFETCH(QString, condition);
        QFETCH(QString, message);
        const Rows good = marked({{"Chakra", "https://u.example/chakra"}, {"Dowsing", "https://u.example/dowsing"}});
        if (condition == u"empty")
            writeRows(updateFile(), {});
        else if (condition == u"text") {
            QFile f(updateFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("Chakra\thttps://u.example/chakra\n").repeated(100));
        } else if (condition == u"wrong table")
            writeDatabase(updateFile(), {QStringLiteral("CREATE TABLE astrology (Names TEXT, Key TEXT, Link TEXT)")});
        else if (condition == u"Astro")
            writeRows(updateFile(), good + Rows{{"Astro", "Ley", "l3"}} + good);
        else if (condition == u"no Names")
            writeDatabase(updateFile(), {QStringLiteral("CREATE TABLE psychic (Key TEXT, Link TEXT)"),
                                         QStringLiteral("INSERT INTO psychic VALUES ('Moon', 'https://u.example/moon')")});
        else if (condition == u"oversized") {
            std::vector<Entry> many;
            for (int i = 0; i < kMaxRecords + 1; ++i)
                many.push_back({QStringLiteral("Rune %1").arg(i), QStringLiteral("https://u.example/rune/%1").arg(i)});
            writeDictionaryFile(updateFile(), many, kUpdateMarker);
        } else
            writeRows(updateFile(), good);
        const QByteArray before = contentsOf(folder->dictionary());

        std::unique_ptr<WriteLock> lock;
        std::unique_ptr<AsOrdinaryUser> user;
        if (condition == u"locked")
            lock = std::make_unique<WriteLock>(folder->dictionary());
        if (condition == u"read-only") {
            QFile::setPermissions(folder->path(), QFile::Permissions(0x7777));
            QFile::setPermissions(folder->dictionary(), QFile::Permissions(0x4444));
            QFile::setPermissions(updateFile(), QFile::Permissions(0x4444));
            user = std::make_unique<AsOrdinaryUser>();
        }
        update(updateFile());
        user.reset();
        lock.reset();

        QCOMPARE(fakes->messages->texts(), QStringList{message});
        QCOMPARE(fakes->messages->shown[0].icon, MessageBox::Icon::Information);
        QCOMPARE(progressWindows, 0);
        QCOMPARE(mdi()->focusWidget(), panel()->txtKey);
        QCOMPARE(contentsOf(folder->dictionary()), before);
        QCOMPARE(panel()->lstKeys->items(), QStringList({"Aura", "Tarot"}));
    }
};

QTEST_MAIN(TestUpdateCommand)
#include "test_update_command.moc"
