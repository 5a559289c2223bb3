// File, Update in real windows on the (virtual) display: the menu opened from the keyboard, the
// real file dialog, the real progress window at its real pace and the real message box.
#include "e2e_support.h"

#include "dictionary/dictionary_file.h"
#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "platform/file_dialog.h"
#include "platform/forms.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fixtures.h"
#include "update/progress_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::e2e;

class TestUpdate : public QObject {
    Q_OBJECT

private slots:
    void fileUpdateMergesTheChosenFileRunsTheBarAndAsksForARestart()
    {
        test::AppFolder folder;
        folder.writeDictionary({{"Aura", "https://d.example/aura"}, {"Tarot", "https://d.example/tarot"}});
        const QString updateFile = folder.file(QStringLiteral("astro-update.dll"));
        writeDictionaryFile(updateFile,
                            {{"Chakra", "https://u.example/chakra"}, {"Aura", "https://d.example/aura"},
                             {"Dowsing", "https://u.example/dowsing"}},
                            kUpdateMarker);

        defineForms();
        forms().show(QStringLiteral("frmMain"));
        auto* mdi = static_cast<MainWindow*>(forms().find(QStringLiteral("MDI")));
        QVERIFY(QTest::qWaitForWindowExposed(mdi));
        SearchPanel* panel = mdi->search();

        // What the user sees, step by step; the watcher plays the user in the modal windows. A
        // window it does not expect is closed after a while, so that the test fails, not hangs.
        QElapsedTimer overall;
        overall.start();
        bool chose = false;
        QElapsedTimer progressClock;
        qint64 progressShownFor = -1;
        QList<int> steps;
        QPointer<ProgressWindow> progress;
        QStringList messages;
        QString messageTitle;
        bool progressGoneBeforeMessage = false;
        QString stuckIn;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !chose && dialog->isVisible()) {
                chose = true;
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(updateFile);  // set whole: typing would bring up the completer
                QTest::keyClick(name, Qt::Key_Return);
            } else if (auto* pb = qobject_cast<ProgressWindow*>(forms().find(QStringLiteral("frmPB")));
                       pb && pb->isVisible() && !progress) {
                progress = pb;
                progressClock.start();
                steps << pb->PB->value();
                connect(pb->PB, &QProgressBar::valueChanged, this, [&](int v) { steps << v; });
                connect(pb, &QObject::destroyed, this, [&] { progressShownFor = progressClock.elapsed(); });
            } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
                messages << box->text();
                messageTitle = box->windowTitle();
                progressGoneBeforeMessage = progress.isNull() && !forms().isLoaded(QStringLiteral("frmPB"));
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            } else if (modal && overall.elapsed() > 60000) {
                stuckIn = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        watcher.start(50);

        // File, Update from the keyboard, as a user opens it.
        const QString window = QString::number(mdi->winId());
        pressKeys(window, QStringLiteral("alt+f"));
        QTRY_VERIFY_WITH_TIMEOUT(mdi->mnuFile->isVisible(), 10000);
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("u")});

        QTRY_VERIFY_WITH_TIMEOUT(chose, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty() || !stuckIn.isEmpty(), 90000);
        watcher.stop();
        QVERIFY2(stuckIn.isEmpty(), qPrintable(QStringLiteral("left waiting in a %1").arg(stuckIn)));
        QCOMPARE(messages.size(), 1);

        QVERIFY2(progressShownFor > 0, "the progress window did not appear");
        qInfo("The progress window was shown for %lld ms", progressShownFor);
        QList<int> filled;
        for (int i = 1; i <= 50; ++i)
            filled << i;
        QCOMPARE(steps.mid(steps.indexOf(1)), filled);
        QVERIFY(progressGoneBeforeMessage);  // it closed by itself; nothing touched it
        QCOMPARE(messageTitle, QStringLiteral("Seerlex"));
        QCOMPARE(messages[0].split(u'\n'), QStringList({"Seerlex Successfully Updated", "Please restart dictionary "}));
        QCOMPARE(mdi->focusWidget(), panel->txtKey);  // no window manager here gives the window back its activation

        QCOMPARE(panel->lstKeys->items(), QStringList({"Aura", "Tarot"}));
        QTest::keyClicks(panel->txtKey, QStringLiteral("x"));
        QTest::keyClick(panel->txtKey, Qt::Key_Backspace);
        QCOMPARE(panel->lstKeys->items(), QStringList({"Aura", "Tarot", "Chakra", "Dowsing"}));

        test::unloadAllForms();
    }
};

QTEST_MAIN(TestUpdate)
#include "test_update.moc"
