// Which command opens which page, and the about box.
#include "platform/forms.h"
#include "platform/link_label.h"
#include "shell/about_box.h"
#include "shell/app.h"
#include "shell/closing_screen.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::test;

// Each test gets a fresh folder holding an empty dictionary and fresh fake services, so the fake
// browser's list of opened pages always starts empty. Forms are defined once for the whole run and
// unloaded after every test.
class TestAboutAndLinks : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFolder> folder;
    // Holds the fake browser, whose opened list records, in order, each page the program asks to
    // open.
    std::unique_ptr<FakeServices> fakes;

    // The main window is looked up by its form name on every call, not kept, because cleanup
    // unloads every form between tests.
    MainWindow* mdi() { return static_cast<MainWindow*>(forms().get(QStringLiteral("MDI"))); }
    // Returns an empty string when nothing was opened, so a failed comparison reports a mismatch
    // instead of reading from an empty list.
    QString lastPage() const
    {
        return fakes->browser->opened.empty() ? QString() : fakes->browser->opened.back().toString();
    }

private slots:
    void initTestCase() { defineForms(); }
    void init()
    {
        folder = std::make_unique<AppFolder>();
        // The program gets a dictionary to load that has no entries at all.
        folder->writeDictionary({});
        fakes = std::make_unique<FakeServices>();
    }
    void cleanup()
    {
        // Forms are unloaded first, while the fake services still exist; the folder goes last.
        unloadAllForms();
        fakes.reset();
        folder.reset();
    }

    void eachCommandOpensItsPage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        QTest::newRow("Online Help") << "mnuOnline" << "http://www.seerlex.example/seerlex-help.html";
        QTest::newRow("Visit Us Online") << "mnuVisit" << "http://www.seerlexsoft.example";
        QTest::newRow("Check for Software Update") << "mnuUpdateSoftware" << "http://www.seerlex.example/download-seerlex.html";
        QTest::newRow("Donate menu") << "mnuDonate" << "http://www.seerlexsoft.example/donate.html";
        QTest::newRow("Donate button") << "cmdDonate" << "http://www.seerlexsoft.example/donate.html";
        QTest::newRow("co-branding link") << "Label3" << "http://www.seerlexsoft.example/co-brand.html";
        QTest::newRow("forum banner") << "Label61" << "http://www.seerlexsoft.example";
        QTest::newRow("other product") << "Label4" << "http://www.seerlexsoft.example";
    }
    void eachCommandOpensItsPage()
    {
        QFETCH(QString, command);
        QFETCH(QString, page);
        QObject* control = mdi()->findChild<QObject*>(command);
        QVERIFY(control);
        // The named control may be a menu action, a push button or, failing both, a link label,
        // and each is fired in its own way.
        if (auto* action = qobject_cast<QAction*>(control))
            action->trigger();
        else if (auto* button = qobject_cast<QPushButton*>(control))
            button->click();
        else
            emit static_cast<LinkLabel*>(control)->clicked();
        // Exactly one page must open, so a command that opened two pages, or none, fails here even
        // if its last page matched.
        QCOMPARE(fakes->browser->opened.size(), 1u);
        QCOMPARE(lastPage(), page);
    }

    void theClosingScreenCheckBoxOpensTheHomePage()
    {
        ClosingScreen screen;
        // A single click on the closing screen's check box is enough to open the home page.
        screen.Check1->click();
        QCOMPARE(lastPage(), QStringLiteral("http://www.seerlexsoft.example"));
    }

    void theAboutBoxIsModalOverTheMainWindowAndMadeAfresh()
    {
        QPointer<QWidget> seen[2];
        // This runs twice. The box from the first round must be destroyed before the second, which
        // shows that each menu command builds a new box.
        for (QPointer<QWidget>& box : seen) {
            // Whatever is modal is closed, so that a failure cannot leave the test waiting on it;
            // what it was is checked once the menu command has returned.
            bool wasAboutBox = false;
            // Queued so that it runs inside the modal box's own event loop, because trigger does
            // not return until the box is closed.
            QTimer::singleShot(0, [&] {
                box = QApplication::activeModalWidget();
                auto* about = qobject_cast<AboutBox*>(box.data());
                wasAboutBox = about != nullptr;
                if (about)
                    about->cmdOK->click();
                else if (box)
                    box->close();
            });
            mdi()->mnuAbout->trigger();  // returns once the box is closed
            QVERIFY(wasAboutBox);
            // Deferred deletes are flushed so that a box closed with deleteLater is really gone
            // before the QPointer is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!box);  // closed and destroyed
        }
    }

    void theAboutBoxLooksAsDrawnAndItsLinksWork()
    {
        AboutBox box(mdi());
        QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Seerlex v1.10"));
        // 6825/15 is 455 and 3420/15 is 228, so the box must be 455 by 228 pixels.
        QCOMPARE(box.size(), QSize(6825 / 15, 3420 / 15));
        QVERIFY(box.Label1->text().startsWith(QStringLiteral(
            "Seerlex Software is a collection of all possible psychic related words. This software is an easy "
            "reference of words and definitions related to psychism, paranormal and spirituality.")));
        QCOMPARE(box.lblCoBrand->text(), QStringLiteral("Click Here for more info on Co-branding"));
        // Links look like links, in the font set on them, and show their whole text.
        for (const LinkLabel* link : {box.lblCoBrand, box.lblHomePage})
            QVERIFY(link->font().underline());
        QVERIFY(test::placedToFitText(box.lblCoBrand, 3270, 2565, 3465, 195));
        QVERIFY(test::placedToFitText(box.lblHomePage, 2640, 1680, 4050, 195));
        box.show();
        QCOMPARE(box.focusWidget(), box.cmdOK);  // Enter is OK, not a link
        // A link shows when the keyboard is on it.
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        const QImage unfocused = box.lblHomePage->grab().toImage();
        // At most eight Tabs are pressed, starting from wherever the focus is. If the link is not
        // reached by then, the check below fails instead of looping forever.
        for (int tab = 0; tab < 8 && !box.lblHomePage->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(box.lblHomePage->hasFocus());
        // The focused link must draw differently from its unfocused grab, which shows that a focus
        // mark appears.
        QVERIFY(box.lblHomePage->grab().toImage() != unfocused);
        // Pixel (2, 2) lies just inside the box's edge and must have colour 255, 128, 0.
        QCOMPARE(box.grab().toImage().pixelColor(2, 2), QColor(255, 128, 0));
        emit box.lblCoBrand->clicked();
        emit box.lblHomePage->clicked();
        // Both link signals are emitted directly, so two pages must open, the co-branding page
        // first.
        QCOMPARE(fakes->browser->opened.size(), 2u);
        QCOMPARE(fakes->browser->opened[0].path(), QStringLiteral("/co-brand.html"));
        QCOMPARE(lastPage(), QStringLiteral("http://www.seerlexsoft.example"));
    }
};

QTEST_MAIN(TestAboutAndLinks)
#include "test_about_and_links.moc"
