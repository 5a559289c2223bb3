// The keyboard on the main window: the shared access key, keyboard activation of the list, the
// page keys and the find box, on real widgets with fake web views.
#include "platform/program_style.h"
#include "shell/find_bar.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace seerlex;
using namespace seerlex::test;

namespace {
const QStringList kKeys = {"Aura", "Aura Reading", "Tarot"};

// Counts the key presses a widget is given.
class KeysSeen : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
};
}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowFixture> app;

    MainWindow* mdi() { return app->mdi(); }
    QWidget* control(const QString& name) { return mdi()->findChild<QWidget*>(name); }

private slots:
    void initTestCase()
    {
        useProgramStyle();
        defineForms();
    }
    void init()
    {
        app = std::make_unique<MainWindowFixture>(entriesFor(kKeys));
        mdi()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mdi()));
    }
    void cleanup() { app.reset(); }

    void altDRunsDisplayInTheSearchPanelAndDonateElsewhere_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("display");
        QTest::newRow("search box") << "txtKey" << true;
        QTest::newRow("keyword list") << "lstKeys" << true;
        QTest::newRow("an option") << "optWildCard" << true;
        QTest::newRow("Exit") << "cmdExit" << false;
        QTest::newRow("the definition pane") << "WB" << false;
    }
    void altDRunsDisplayInTheSearchPanelAndDonateElsewhere()
    {
        QFETCH(QString, focus);
        QFETCH(bool, display);
        // Both captions keep their access key.
        QCOMPARE(app->panel()->cmdDisplay->text(), QStringLiteral("&Display"));
        QCOMPARE(mdi()->cmdDonate->text(), QStringLiteral("&Donate"));
        app->type(QStringLiteral("t"));
        app->select(QStringLiteral("Tarot"));
        QWidget* w = control(focus);
        w->setFocusPolicy(Qt::StrongFocus);  // the fake view takes the focus as the real one does
        w->setFocus();
        QCOMPARE(QApplication::focusWidget(), w);

        QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);

        QCOMPARE(app->navigations(), display ? QStringList{"http://127.0.0.1/Tarot"} : QStringList{});
        QCOMPARE(app->fakes.browser->opened.size(), display ? 0u : 1u);
        if (!display)
            QCOMPARE(app->fakes.browser->opened[0].path(), QStringLiteral("/donate.html"));
    }

    void enterOnTheItemWithTheFocusOpensThatItem()
    {
        KeywordList* list = app->panel()->lstKeys;
        app->select(QStringLiteral("Aura"));
        // The keyboard moves the focus to another item without selecting it.
        list->selectionModel()->setCurrentIndex(list->model()->index(2, 0), QItemSelectionModel::Clear);
        QVERIFY(!list->hasSelection());
        app->type(QStringLiteral("aura"));
        list->setFocus();

        QTest::keyClick(list, Qt::Key_Return);

        QCOMPARE(list->selectedIndex(), 3);
        QCOMPARE(app->panel()->txtKey->text(), QStringLiteral("Tarot"));
        QCOMPARE(app->navigations(), QStringList{"http://127.0.0.1/Tarot"});
    }

    // A web search opens its window beside the search controls; the keyboard stays in the box, and
    // the next Enter runs the next search rather than the window's banner link.
    void aWebSearchLeavesTheKeyboardWhereItWas()
    {
        app->panel()->optGoogle->setChecked(true);
        app->type(QStringLiteral("aura"));
        QLineEdit* box = app->panel()->txtKey;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(MainWindowFixture::visible("frmBrowser"));
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(app->fakes.browser->opened.empty());
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Showing an entry brings the definition pane forward; the keyboard stays where the entry was
    // asked for, not on the page's link that had it last, where typing goes nowhere.
    void showingAnEntryLeavesTheKeyboardWhereItWas_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter in the list") << "lstKeys" << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter in the list") << "lstKeys" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Display from the box") << "txtKey" << int(Qt::Key_D) << int(Qt::AltModifier);
        QTest::newRow("Enter on Display") << "cmdDisplay" << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void showingAnEntryLeavesTheKeyboardWhereItWas()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget* page = control(QStringLiteral("WB"));
        page->setFocusPolicy(Qt::StrongFocus);  // the fake view takes the focus as the real one does
        page->setFocus();
        app->panel()->optGoogle->setChecked(true);
        app->type(QStringLiteral("tarot"));
        QLineEdit* box = app->panel()->txtKey;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(MainWindowFixture::visible("frmBrowser"));
        app->panel()->optExact->setChecked(true);
        app->select(QStringLiteral("Tarot"));
        QWidget* asking = control(from);
        asking->setFocus();

        QTest::keyClick(asking, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(app->navigations(), QStringList{"http://127.0.0.1/Tarot"});
        QVERIFY(!MainWindowFixture::visible("frmBrowser"));
        QCOMPARE(QApplication::focusWidget(), asking);
    }

    void theListsKeysGoFromItemToItemAndTabLeavesIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");  // where the focus lands, from the middle item
        QTest::addColumn<QString>("box");  // an item gone to is chosen, as a click chooses it
        QTest::newRow("Down") << int(Qt::Key_Down) << 2 << "Tarot";
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << "Aura";
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "Aura";
        QTest::newRow("End") << int(Qt::Key_End) << 2 << "Tarot";
        QTest::newRow("first letter") << int(Qt::Key_T) << 2 << "Tarot";
        QTest::newRow("Right") << int(Qt::Key_Right) << 1 << "";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << -1 << "";
    }
    void theListsKeysGoFromItemToItemAndTabLeavesIt()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(QString, box);
        KeywordList* list = app->panel()->lstKeys;
        list->setFocus();
        list->setCurrentIndex(list->model()->index(1, 0));

        QTest::keyClick(list, Qt::Key(key));

        QCOMPARE(app->panel()->txtKey->text(), box);
        if (row < 0) {
            QVERIFY(QApplication::focusWidget() != list);
            return;
        }
        QCOMPARE(list->currentIndex().row(), row);
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // Chosen with the keyboard alone, an item is what Display opens.
    void displayOpensTheItemGoneToWithTheArrowKeys()
    {
        KeywordList* list = app->panel()->lstKeys;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);

        QTest::keyClick(list, Qt::Key_D, Qt::AltModifier);

        QCOMPARE(app->navigations(), QStringList{"http://127.0.0.1/Tarot"});
    }

    // One Tab order for the whole window, both ways: the pane is a stop on the way round, not
    // its end, and the search's options are reached again.
    void tabGoesRoundTheWholeWindowPaneIncluded_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("online");  // offline the pane has nothing to focus but its frame
        QTest::newRow("Tab") << int(Qt::Key_Tab) << true;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << true;
        QTest::newRow("Tab, offline") << int(Qt::Key_Tab) << false;
        QTest::newRow("Shift+Tab, offline") << int(Qt::Key_Backtab) << false;
    }
    void tabGoesRoundTheWholeWindowPaneIncluded()
    {
        QFETCH(int, key);
        QFETCH(bool, online);
        QWidget* view = control(QStringLiteral("WB"));
        if (online)
            view->setFocusPolicy(Qt::StrongFocus);  // as the real view takes it
        else
            view->hide();
        control(QStringLiteral("txtKey"))->setFocus();
        QStringList visited;
        for (int i = 0; i < 40 && visited.value(visited.size() - 1) != u"txtKey"; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            visited << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(visited.contains(QStringLiteral("WB")) == online, qPrintable(visited.join(u' ')));
        // The options are one stop, the one chosen, from either side; the arrow keys go from one to
        // the next.
        QCOMPARE(visited.filter(QRegularExpression(QStringLiteral("^opt"))), QStringList{QStringLiteral("optExact")});
        QCOMPARE(visited.last(), QStringLiteral("txtKey"));
        if (online)
            return;
        // Offline a click puts the focus on the pane's frame itself; the key goes on from there.
        QWidget* frame = view->parentWidget();
        while (!qobject_cast<QMdiSubWindow*>(frame))
            frame = frame->parentWidget();
        frame->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), frame);
        QTest::keyClick(frame, Qt::Key(key));
        QVERIFY(QApplication::focusWidget() != frame);
    }

    void pageKeysActOnTheDefinitionPane_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("calls");
        const int alt = Qt::AltModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << alt << QStringList{"GoBack"};
        QTest::newRow("Alt+Right") << int(Qt::Key_Right) << alt << QStringList{"GoForward"};
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << QStringList{"Refresh"};
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << QStringList{"Stop"};
        QTest::newRow("Alt+Home") << int(Qt::Key_Home) << alt << QStringList{"GoHome"};
        QTest::newRow("F3") << int(Qt::Key_F3) << 0 << QStringList{"GoSearch"};
        QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << ctrl << QStringList{"Zoom 1.1"};
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << QStringList{"Zoom 1.1"};
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << QStringList{"Zoom 0.9"};
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << QStringList{"Zoom 1"};
    }
    void pageKeysActOnTheDefinitionPane()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, calls);
        app->panel()->txtKey->setFocus();
        QTest::keyClick(app->panel()->txtKey, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(app->definitionView()->calls, calls);
    }

    // With the keyboard in the page, Esc stops a load, and is otherwise the page's own key.
    void escInThePageStopsOnlyALoad_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("loading") << true;
        QTest::newRow("loaded") << false;
    }
    void escInThePageStopsOnlyALoad()
    {
        QFETCH(bool, busy);
        FakeWebView* page = app->definitionView();
        page->busy = busy;
        page->setFocusPolicy(Qt::StrongFocus);  // the fake view takes the focus as the real one does
        page->setFocus();
        KeysSeen seen;
        page->installEventFilter(&seen);

        QTest::keyClick(page, Qt::Key_Escape);

        QCOMPARE(page->calls, busy ? QStringList{"Stop"} : QStringList{});
        QCOMPARE(seen.presses, busy ? 0 : 1);
    }

    // Esc in the web search window's page stops that page's load, not the definition pane's.
    void escInTheWebSearchPageStopsThatPage()
    {
        forms().show(QStringLiteral("frmBrowser"));
        auto* search = forms().find(QStringLiteral("frmBrowser"))->findChild<FakeWebView*>(QStringLiteral("brwWebBrowser"));
        QVERIFY(search);
        search->calls.clear();
        search->busy = true;
        app->definitionView()->busy = true;
        search->setFocusPolicy(Qt::StrongFocus);
        search->setFocus();

        QTest::keyClick(search, Qt::Key_Escape);

        QCOMPARE(search->calls, QStringList{"Stop"});
        QCOMPARE(app->definitionView()->calls, QStringList{});
    }

    void zoomGoesByStepsAndBack()
    {
        QWidget* box = app->panel()->txtKey;
        box->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(app->definitionView()->zoom, 1.5);
        QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(app->definitionView()->calls.last(), QStringLiteral("Zoom 0.9"));
    }

    void toolbarButtonsNameTheirKeys()
    {
        QStringList tips;
        for (QAction* button : mdi()->TB->actions())
            tips << button->toolTip();
        QCOMPARE(tips, QStringList({"Back (Alt+Left)", "Forward (Alt+Right)", "Stop (Esc)", "Refresh (F5)", "Home (Alt+Home)",
                                    "Search (F3)"}));
    }

    // An arrow key chooses the mode as a click does, and like a click sends the keyboard on to the
    // search box, where the next key is typed; going back from there finds the mode chosen.
    void theArrowKeysChooseTheModeAndTabFindsTheOneChosen()
    {
        QWidget* exact = control(QStringLiteral("optExact"));
        exact->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exact, Qt::Key_Up);
        QVERIFY(app->panel()->optWildCard->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), control(QStringLiteral("txtKey")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("optWildCard")));
    }

    void ctrlLAndF6GoToTheSearchBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << int(Qt::ControlModifier);
        QTest::newRow("F6") << int(Qt::Key_F6) << 0;
    }
    void ctrlLAndF6GoToTheSearchBox()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        app->type(QStringLiteral("aura"));
        mdi()->cmdExit->setFocus();
        QTest::keyClick(mdi()->cmdExit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), app->panel()->txtKey);
        QCOMPARE(app->panel()->txtKey->selectedText(), QStringLiteral("aura"));
    }

    void closingAPaneGivesTheKeyboardBackToTheSearchBox_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("definition pane") << "frmMain";
        QTest::newRow("web search window") << "frmBrowser";
    }
    void closingAPaneGivesTheKeyboardBackToTheSearchBox()
    {
        QFETCH(QString, form);
        forms().show(form);
        auto* frame = qobject_cast<QMdiSubWindow*>(forms().find(form)->parentWidget());
        QVERIFY(frame);
        // A click on the frame's close box gives the frame the focus first.
        frame->setFocus(Qt::MouseFocusReason);
        frame->close();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(app->panel()->txtKey));
    }

    void f10OpensTheMenusAndEscClosesThem()
    {
        app->panel()->txtKey->setFocus();
        QTest::keyClick(app->panel()->txtKey, Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(mdi()->mnuFile));
        QTest::keyClick(mdi()->mnuFile, Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(mdi()->mnuHelp));
        QTest::keyClick(mdi()->mnuHelp, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // The menu bar keeps the keyboard, on Help, and shows it: typed letters now open menus.
        QMenuBar* bar = mdi()->menuBar();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar));
        const QRect help = bar->actionGeometry(mdi()->mnuHelp->menuAction());
        const QImage marked = bar->grab(help).toImage();
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(app->panel()->txtKey));
        QVERIFY(bar->grab(help).toImage() != marked);
    }

    void ctrlFFindsInThePage()
    {
        app->panel()->txtKey->setFocus();
        QTest::keyClick(app->panel()->txtKey, Qt::Key_F, Qt::ControlModifier);
        FindBar* find = mdi()->findBar;
        QVERIFY(find->isVisible());
        QCOMPARE(QApplication::focusWidget(), find);
        // The pane's title bar and its buttons stay in sight.
        QWidget* pane = forms().find(QStringLiteral("frmMain"));
        QVERIFY(!pane->parentWidget()->isMaximized());
        QVERIFY(find->geometry().top() >= pane->mapTo(mdi()->client(), QPoint(0, 0)).y());
        // The box's end says what the page found, clear of the typing.
        auto* found = find->findChild<QLabel*>(QStringLiteral("lblFound"));
        app->definitionView()->findAnswer = {2, 5};
        QTest::keyClicks(find, QStringLiteral("au"));
        QVERIFY(found->isVisible());
        QCOMPARE(found->text(), QStringLiteral("2 of 5"));
        QVERIFY(find->rect().contains(found->geometry()));
        QVERIFY(!found->geometry().intersects(find->findChild<QToolButton*>()->geometry()));  // the clear button
        QVERIFY(find->textMargins().right() >= found->width());
        // Another page in the pane: what was said of the last one goes.
        emit app->definitionView()->DocumentComplete(true, QUrl());
        QVERIFY(!found->isVisible());
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(found->text(), QStringLiteral("2 of 5"));
        app->definitionView()->findAnswer = {0, 0};
        QTest::keyClick(find, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(found->text(), QStringLiteral("No matches"));
        QCOMPARE(find->accessibleDescription(), QStringLiteral("No matches"));
        QTest::keyClick(find, Qt::Key_Backspace);
        QTest::keyClick(find, Qt::Key_Backspace);
        QVERIFY(!found->isVisible());  // nothing is said for an empty box
        QTest::keyClicks(find, QStringLiteral("au"));
        QTest::keyClick(find, Qt::Key_Escape);  // closes the box; the page is not stopped
        QCOMPARE(app->definitionView()->calls, QStringList({"Find a", "Find au", "Find au", "FindBackward au", "Find a", "Find ",
                                                           "Find a", "Find au", "Find "}));
        QVERIFY(!find->isVisible());
        QVERIFY(!found->isVisible());
        QCOMPARE(QApplication::focusWidget(), app->panel()->txtKey);  // back where it came from
    }

    void theOpenFindBoxKeepsClearOfAPanesTitleBar()
    {
        QTest::keyClick(app->panel()->txtKey, Qt::Key_F, Qt::ControlModifier);
        FindBar* find = mdi()->findBar;
        QVERIFY(find->isVisible());
        // The pane is moved, with the box open, so that its title bar lies under the box.
        auto* frame = qobject_cast<QMdiSubWindow*>(forms().find(QStringLiteral("frmMain"))->parentWidget());
        frame->setGeometry(find->x() - 100, find->y() - 8, 400, 300);
        QTRY_VERIFY(find->geometry().top() >= frame->widget()->mapTo(mdi()->client(), QPoint(0, 0)).y());
        // ... and when it is closed, the box goes back to the corner.
        frame->close();
        QTRY_COMPARE(find->y(), 4);
    }

    void ctrlQClosesAsFileExitDoes()
    {
        QCOMPARE(mdi()->mnuExit->text(), QStringLiteral("E&xit"));
        QPointer<QWidget> pane = forms().find(QStringLiteral("frmMain"));
        QTest::keyClick(app->panel()->txtKey, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!pane);
        QVERIFY(!forms().isLoaded(QStringLiteral("MDI")));
        QVERIFY(forms().find(QStringLiteral("frmNagScreen2"))->isVisible());
    }

    void aPaneTheToolbarHasToMakeAnewIsShown()
    {
        forms().unload(QStringLiteral("frmMain"));
        app->panel()->txtKey->setFocus();
        QTest::keyClick(app->panel()->txtKey, Qt::Key_F5);
        QVERIFY(MainWindowFixture::visible("frmMain"));
        QCOMPARE(app->definitionView()->calls.last(), QStringLiteral("Refresh"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
