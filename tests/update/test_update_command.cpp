// File, Update on the real main window: the dialog, the merge on real files, the progress
// window, the messages, the list and the focus. The file dialog and message box are fakes; the
// progress window is real with a short tick.
#include "update_fixtures.h"

#include "dictionary/dictionary_path.h"
#include "dictionary/keyword_list.h"
#include "dictionary/mod_db.h"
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
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace seerlex;
using namespace seerlex::test;
using namespace std::chrono_literals;

namespace {

// What the file system under the test does not know, as NFS and eCryptfs know no rename that
// refuses to replace, and FAT no hard links: the calls fail there as they do on those.
enum class Unknown { Nothing, NoReplaceRename, HardLinks };
Unknown unknown = Unknown::Nothing;

template <typename Function>
Function cLibrarys(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    if (unknown != Unknown::Nothing && (flags & RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    static const auto real = cLibrarys<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept
{
    if (unknown == Unknown::HardLinks) {
        errno = EPERM;
        return -1;
    }
    static const auto real = cLibrarys<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

namespace {
const std::vector<Entry> kBase = {{"Aura", "https://d.example/aura"}, {"Tarot", "https://d.example/tarot"}};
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
        unknown = Unknown::Nothing;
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
                                        << kNotUpdated + "The update file holds more than 32,768 records; it may hold at most 32,768";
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

        update(updateFile());

        QCOMPARE(fakes->messages->texts(), QStringList{message});
        QCOMPARE(fakes->messages->shown[0].icon, MessageBox::Icon::Information);
        QCOMPARE(progressWindows, 0);
        QCOMPARE(mdi()->focusWidget(), panel()->txtKey);
        QCOMPARE(contentsOf(folder->dictionary()), before);
        QCOMPARE(panel()->lstKeys->items(), QStringList({"Aura", "Tarot"}));
    }

    // The installed dictionary, which the user may not change: File, Update makes the user's own
    // copy with the merge in it, and the program uses that copy from then on; the system's file
    // keeps every byte. A second update goes into the copy.
    void aDictionaryTheUserCannotChangeGetsTheUserAnOwnCopy_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::newRow("the dictionary is read-only") << "read-only";
        // The user may write it, but its new version could not keep its owner.
        QTest::newRow("the dictionary is another's, shared with the user's group") << "group's";
        // The copy is made where renames that may not replace are unknown (NFS, eCryptfs), and
        // then where hard links are too (FAT).
        QTest::newRow("a copy where renames cannot refuse to replace") << "no no-replace rename";
        QTest::newRow("a copy where neither they nor hard links can be made") << "no hard link";
    }
    void aDictionaryTheUserCannotChangeGetsTheUserAnOwnCopy()
    {
        QFETCH(QString, condition);
        if (condition == u"group's" && ::geteuid() != 0)
            QSKIP("needs root, to give the dictionary to another user");
        QTemporaryDir data;
        QVERIFY(QFile::setPermissions(data.path(), QFile::Permissions(0x7777)));
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        const QString own = data.filePath(QStringLiteral("seerlex/psychic.dll"));
        if (condition == u"group's") {
            QVERIFY(::chown(folder->path().toUtf8().constData(), 0, kOrdinaryGroup) == 0);
            QVERIFY(::chown(folder->dictionary().toUtf8().constData(), 0, kOrdinaryGroup) == 0);
            QFile::setPermissions(folder->path(), QFile::Permissions(0x7775));
            QFile::setPermissions(folder->dictionary(), QFile::Permissions(0x6664));
        } else {
            QFile::setPermissions(folder->path(), QFile::Permissions(0x7755));
            QFile::setPermissions(folder->dictionary(), QFile::Permissions(0x4444));
        }
        unknown = condition == u"no no-replace rename" ? Unknown::NoReplaceRename
                  : condition == u"no hard link"         ? Unknown::HardLinks
                                                         : Unknown::Nothing;
        writeRows(updateFile(), marked({{"Chakra", "https://u.example/chakra"}, kBase[0]}));
        QFile::setPermissions(updateFile(), QFile::Permissions(0x4444));
        const QByteArray system = contentsOf(folder->dictionary());
        const mode_t mask = ::umask(022);
        {
            AsOrdinaryUser user;
            update(updateFile());
        }
        ::umask(mask);
        QCOMPARE(fakes->messages->texts(), QStringList{kUpdated});
        QCOMPARE(contentsOf(folder->dictionary()), system);
        QCOMPARE(rowsOf(own).mid(2), marked({{"Chakra", "https://u.example/chakra"}}));
        QCOMPARE(QFileInfo(own).permissions() & 0x0777, QFile::Permissions(0x0644) & 0x0777);
        QCOMPARE(dictionaryPath(), own);
        QCOMPARE(listedAfterARefill(), QStringList({"Aura", "Tarot", "Chakra"}));

        writeRows(folder->file(QStringLiteral("second.dll")), marked({{"Dowsing", "https://u.example/dowsing"}}));
        {
            AsOrdinaryUser user;
            update(folder->file(QStringLiteral("second.dll")));
        }
        QCOMPARE(fakes->messages->texts(), QStringList({kUpdated, kUpdated}));
        QCOMPARE(contentsOf(folder->dictionary()), system);
        QCOMPARE(listedAfterARefill(), QStringList({"Aura", "Tarot", "Chakra", "Dowsing"}));
        qunsetenv("XDG_DATA_HOME");
    }

    // An update file that is refused leaves no folder for a copy behind, and no message about
    // the folder before the one about the file.
    void aRefusedUpdateMakesNoFolderForACopy()
    {
        QTemporaryDir data;
        QVERIFY(QFile::setPermissions(data.path(), QFile::Permissions(0x7777)));
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QFile::setPermissions(folder->path(), QFile::Permissions(0x7755));
        QFile::setPermissions(folder->dictionary(), QFile::Permissions(0x4444));
        QFile notADictionary(updateFile());
        QVERIFY(notADictionary.open(QIODevice::WriteOnly));
        notADictionary.write("Aura\thttps://u.example/aura\n");
        notADictionary.close();
        QFile::setPermissions(updateFile(), QFile::Permissions(0x4444));
        {
            AsOrdinaryUser user;
            update(updateFile());
        }
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(fakes->messages->texts(), QStringList{kNothingToUpdate});
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("seerlex"))));
    }

    // A dictionary that cannot be written is an error: the critical icon, what to do in words, and
    // the system's own reason on a line of its own; nothing changes anywhere.
    void aDictionaryThatCannotBeWrittenIsAnError_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("reason");
        QTest::newRow("locked by another program") << "locked" << "database is locked";
        QTest::newRow("the user's data folder cannot be written") << "no room for a copy" << "Permission denied";
        QTest::newRow("the folder for the copy cannot be made") << "no folder for a copy" << "Permission denied";
    }
    void aDictionaryThatCannotBeWrittenIsAnError()
    {
        QFETCH(QString, condition);
        QFETCH(QString, reason);
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        writeRows(updateFile(), marked({{"Chakra", "https://u.example/chakra"}}));
        const QByteArray before = contentsOf(folder->dictionary());
        std::unique_ptr<WriteLock> lock;
        std::unique_ptr<AsOrdinaryUser> user;
        QString written = folder->dictionary();
        if (condition == u"locked") {
            lock = std::make_unique<WriteLock>(folder->dictionary());
        } else {
            // The user's data folder holds a folder for the copy that the user may not write to, or
            // the user may not make one there.
            if (condition == u"no room for a copy")
                QVERIFY(QDir(data.path()).mkdir(QStringLiteral("seerlex")));
            QFile::setPermissions(data.path(), QFile::Permissions(0x7755));
            QFile::setPermissions(data.filePath(QStringLiteral("seerlex")),
                                  ::geteuid() == 0 ? QFile::Permissions(0x7755) : QFile::Permissions(0x5555));
            if (condition == u"no folder for a copy" && ::geteuid() != 0)
                QFile::setPermissions(data.path(), QFile::Permissions(0x5555));
            QFile::setPermissions(folder->path(), QFile::Permissions(0x7755));
            QFile::setPermissions(folder->dictionary(), QFile::Permissions(0x4444));
            QFile::setPermissions(updateFile(), QFile::Permissions(0x4444));
            user = std::make_unique<AsOrdinaryUser>();
            written = data.filePath(QStringLiteral("seerlex/psychic.dll"));
        }
        update(updateFile());
        user.reset();
        lock.reset();
        QFile::setPermissions(data.path(), QFile::Permissions(0x7700));
        qunsetenv("XDG_DATA_HOME");

        QCOMPARE(fakes->messages->shown.size(), size_t(1));
        QCOMPARE(fakes->messages->shown[0].icon, MessageBox::Icon::Critical);
        const QStringList lines = fakes->messages->texts().value(0).split(u'\r');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0] + u'\r', kNotUpdated);
        QVERIFY2(lines[1].startsWith(QStringLiteral("Seerlex cannot write its dictionary %1. Make sure").arg(written)),
                 qPrintable(lines[1]));
        QVERIFY2(lines[2].contains(reason), qPrintable(lines[2]));
        QCOMPARE(progressWindows, 0);
        QCOMPARE(mdi()->focusWidget(), panel()->txtKey);
        QCOMPARE(contentsOf(folder->dictionary()), before);
        QVERIFY(!QFile::exists(data.filePath(QStringLiteral("seerlex/psychic.dll"))));
    }

    // The system's dictionary that a user cannot read (a change never finished waits in its
    // journal): the message names that file and what to do, not the user's copy yet to be made.
    void aDictionaryThatCannotBeReadIsNamed()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to make the dictionary another user's");
        QTemporaryDir data;
        QVERIFY(QFile::setPermissions(data.path(), QFile::Permissions(0x7777)));
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QFile::remove(folder->dictionary());
        writeDictionaryWithUnfinishedChange(folder->dictionary());
        QFile::setPermissions(folder->path(), QFile::Permissions(0x7755));
        for (const QString& file : {folder->dictionary(), folder->dictionary() + "-journal"})
            QFile::setPermissions(file, QFile::Permissions(0x4444));
        writeRows(updateFile(), marked({{"Chakra", "https://u.example/chakra"}}));
        QFile::setPermissions(updateFile(), QFile::Permissions(0x4444));
        {
            AsOrdinaryUser user;
            update(updateFile());
        }
        qunsetenv("XDG_DATA_HOME");
        const QStringList lines = fakes->messages->texts().value(0).split(u'\r');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], cannotReadDictionary(folder->dictionary()) + QStringLiteral(" Then choose File, Update again."));
        QVERIFY2(lines[2].contains(QStringLiteral("waits in the journal beside it")), qPrintable(lines[2]));
        QVERIFY(!QFile::exists(data.filePath(QStringLiteral("seerlex/psychic.dll"))));
    }
};

QTEST_MAIN(TestUpdateCommand)
#include "test_update_command.moc"
