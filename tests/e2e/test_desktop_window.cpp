// The main window on a desktop: under a window manager (openbox), at every height, maximised,
// placed where it was, and typed into from the start. Also run with a larger desktop font, scaled
// as Qt scales for a high-DPI screen, and with larger text alone (the pixels unscaled).
#include "e2e_support.h"
#include "local_web_server.h"
#include "site_redirector.h"

#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "platform/forms.h"
#include "platform/link_label.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "platform/web_view.h"
#include "product/shared_state.h"
#include "product/sites.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "web/web_search_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::e2e;

namespace {
constexpr int kPatience = 30000;

QByteArray windowManagerState(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished();
    return xprop.readAllStandardOutput();
}

// A widget's rectangle in another's coordinates.
QRect rectIn(const QWidget* w, const QWidget* in) { return {w->mapTo(in, QPoint(0, 0)), w->size()}; }
}  // namespace

class TestDesktopWindow : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QProcess windowManager;
    LocalWebServer server;
    std::unique_ptr<SiteRedirector> redirector;
    std::unique_ptr<test::AppFolder> folder;

    static MainWindow* mdi() { return static_cast<MainWindow*>(forms().find(QStringLiteral("MDI"))); }
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Shows the program as start-up leaves it, and waits until the window manager has framed it.
    void open()
    {
        forms().show(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowExposed(mdi(), kPatience));
        QTRY_VERIFY_WITH_TIMEOUT(mdi()->frameGeometry() != mdi()->geometry(), kPatience);
    }

    // Closes the main window as File, Exit does, and everything after it.
    void closeAll()
    {
        QPointer<MainWindow> window = mdi();
        if (window)
            window->mnuExit->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window, kPatience);
        test::unloadAllForms();
    }

    void resizeClientTo(int height)
    {
        mdi()->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(!mdi()->isMaximized(), kPatience);
        mdi()->resize(700, height);
        QTRY_COMPARE_WITH_TIMEOUT(mdi()->size(), QSize(700, height), kPatience);
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // The window manager is there once it names itself on the root window. One that ran
        // before on the display (the run before this one) leaves its name there when it ends: a
        // window mapped on the strength of it could come while this one is still starting up.
        QCOMPARE(QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-remove"),
                                                             QStringLiteral("_NET_SUPPORTING_WM_CHECK")}),
                 0);
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY(windowManager.waitForStarted());
        QVERIFY(QTest::qWaitFor([] {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            xprop.waitForFinished();
            return xprop.readAllStandardOutput().contains("window id");
        }, kPatience));
        redirector = std::make_unique<SiteRedirector>(server.address(), QStringList{QUrl(kMakerSite).host()});
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(redirector.get());
        defineForms();
    }
    void init()
    {
        QFile::remove(config.filePath(QStringLiteral("test_e2e_desktop/test_e2e_desktop.ini")));
        QStringList keys;
        for (int i = 0; i < 300; ++i)
            keys << QStringLiteral("Key %1").arg(i, 3, 10, QLatin1Char('0'));
        folder = std::make_unique<test::AppFolder>();
        folder->writeDictionary(test::entriesFor(keys));
        lngOnline = 1;
    }
    void cleanup()
    {
        test::unloadAllForms();
        folder.reset();
        lngOnline = 0;
        strLink.clear();
    }
    void cleanupTestCase()
    {
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);
        windowManager.terminate();
        windowManager.waitForFinished();
    }

    void theFirstWindowFitsTheScreen()
    {
        test::FakeServices fakes;
        open();
        QVERIFY2(available().contains(mdi()->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(mdi()->frameGeometry().width()).arg(mdi()->frameGeometry().height())
                                .arg(mdi()->frameGeometry().x()).arg(mdi()->frameGeometry().y())));
        for (const QWidget* button : {static_cast<QWidget*>(mdi()->cmdExit), static_cast<QWidget*>(mdi()->cmdDonate)})
            QVERIFY(available().contains(rectIn(button, mdi()).translated(mdi()->geometry().topLeft())));
    }

    // The window manager frames the window after it shows, and the resize rules count from the
    // outer size: the first layout is the one a maximise and restore would give.
    void theFirstLayoutCountsTheFrame()
    {
        test::FakeServices fakes;
        open();
        const QWidget* pane = forms().find(QStringLiteral("frmMain"))->parentWidget();
        QTRY_COMPARE_WITH_TIMEOUT(pane->height(), toPixels(outerHeightTwips(mdi())), kPatience);
        const SearchPanel* panel = mdi()->search();
        const int list = panel->lstKeys->height();
        const int height = mdi()->height();
        mdi()->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(mdi()->isMaximized(), kPatience);
        resizeClientTo(height);
        QCOMPARE(panel->lstKeys->height(), list);
    }

    // A window manager that draws a new frame later (as openbox may after a maximise) changes
    // the outer size with no resize; the window moves inside the new frame. The resize rules and
    // the panes follow it all the same.
    void aNewFrameIsFollowed()
    {
        test::FakeServices fakes;
        open();
        // A window that fills the screen (as with the larger fonts) would not move.
        resizeClientTo(available().height() / 2);
        const QWidget* pane = forms().find(QStringLiteral("frmMain"))->parentWidget();
        const auto fitted = [&] { return toPixels(outerWidthTwips(mdi()) - widthTwips(mdi()->search()) - 250); };
        QTRY_COMPARE_WITH_TIMEOUT(pane->width(), fitted(), kPatience);
        const int before = pane->width();
        const int framed = mdi()->frameGeometry().width();
        // Left, right, top, bottom, in the screen's pixels: wider than openbox's own frame.
        QCOMPARE(QProcess::execute(QStringLiteral("xprop"),
                                   {QStringLiteral("-id"), QString::number(mdi()->winId()), QStringLiteral("-f"),
                                    QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("32c"), QStringLiteral("-set"),
                                    QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("20,20,40,20")}),
                 0);
        // The move comes from outside, as the window manager's does.
        const QSize size = mdi()->size();
        const QPoint to = mdi()->pos() + QPoint(10, 10);
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(mdi()->winId()),
                                                               QString::number(to.x()), QString::number(to.y())}),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(mdi()->frameGeometry().width() > framed, kPatience);
        QCOMPARE(mdi()->size(), size);
        QTRY_COMPARE_WITH_TIMEOUT(pane->width(), fitted(), kPatience);
        QVERIFY(pane->width() > before);
    }

    // The search panel's texts and the co-branding link, in whatever font the desktop gives, fit
    // the controls that show them: the layout grows with the text.
    void theTextsFitTheirControls()
    {
        test::FakeServices fakes;
        open();
        const SearchPanel* panel = mdi()->picLeft;
        // What does not fit, or nothing.
        const auto misfit = [](const QWidget* w, int needed) {
            return needed <= w->height()
                       ? QString()
                       : QStringLiteral("%1: %2 px for %3 px").arg(w->objectName()).arg(w->height()).arg(needed);
        };
        for (const QRadioButton* option : {panel->optWildCard, panel->optExact, panel->optGoogle}) {
            const QString problem = misfit(option, option->sizeHint().height());
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        for (const QLabel* label : {panel->Label1, static_cast<QLabel*>(mdi()->Label3)}) {
            const QString problem = misfit(label, label->fontMetrics().height());
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // The options, one under another, do not cover each other's text.
        QVERIFY(panel->optExact->y() - panel->optWildCard->y() >= panel->optWildCard->fontMetrics().height());
        QVERIFY(panel->optGoogle->y() - panel->optExact->y() >= panel->optExact->fontMetrics().height());
    }

    // From the smallest height at which the list shows a few keys to the maximised window: the
    // list and Display under it in sight, both panes fitted to the main window, the web search
    // window's view ending inside the client area.
    void everyHeightShowsTheListAndDisplayAndFitsThePanes_data()
    {
        QTest::addColumn<double>("share");  // of the available height; 0: maximised
        QTest::newRow("smallest usable") << -1.0;
        QTest::newRow("half the screen") << 0.5;
        QTest::newRow("the screen's height") << 1.0;
        QTest::newRow("maximised") << 0.0;
    }
    void everyHeightShowsTheListAndDisplayAndFitsThePanes()
    {
        QFETCH(double, share);
        test::FakeServices fakes;
        open();
        forms().show(QStringLiteral("frmBrowser"));
        const int frame = mdi()->frameGeometry().height() - mdi()->height();
        if (share == 0.0) {
            mdi()->showMaximized();
            QTRY_VERIFY_WITH_TIMEOUT(mdi()->isMaximized() && mdi()->frameGeometry().height() >= available().height() - 2,
                                     kPatience);
        } else {
            // Smallest usable: the panel holds the search controls, three rows of keys and Display.
            const int smallest = mdi()->height() - mdi()->search()->height() + toPixels(1920 + 500) + 3 * 20;
            resizeClientTo(share < 0 ? smallest : std::max(smallest, int(share * available().height()) - frame));
        }
        const SearchPanel* panel = mdi()->search();
        const QRect inPanel = panel->rect();
        QVERIFY(inPanel.contains(rectIn(panel->lstKeys, panel)));
        QVERIFY(inPanel.contains(rectIn(panel->cmdDisplay, panel)));
        QCOMPARE(panel->cmdDisplay->y(), panel->lstKeys->geometry().bottom() + 1);
        QVERIFY(panel->lstKeys->height() >= 3 * 15);
        QVERIFY(mdi()->rect().contains(rectIn(panel, mdi())));

        // The panes follow the main window's size, as their own resize routines put it.
        const QWidget* pane = forms().find(QStringLiteral("frmMain"))->parentWidget();
        QTRY_COMPARE_WITH_TIMEOUT(pane->width(), toPixels(outerWidthTwips(mdi()) - widthTwips(panel) - 250), kPatience);
        QCOMPARE(pane->height(), toPixels(outerHeightTwips(mdi())));
        auto* search = static_cast<WebSearchWindow*>(forms().find(QStringLiteral("frmBrowser")));
        QCOMPARE(search->parentWidget()->height(), toPixels(outerHeightTwips(mdi()) + 100));
        const QWidget* area = mdi()->client()->viewport();
        const QRect view = rectIn(search->brwWebBrowser, area);
        QVERIFY(view.height() > 0);
        QVERIFY(view.bottom() <= area->rect().bottom());
        QVERIFY(view.right() <= area->rect().right());
    }

    void theWindowOpensWhereItWasClosed_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void theWindowOpensWhereItWasClosed()
    {
        QFETCH(bool, maximised);
        test::FakeServices fakes;
        open();
        mdi()->setGeometry(QRect(available().topLeft() + QPoint(40, 60), QSize(760, 560)));
        QTRY_COMPARE_WITH_TIMEOUT(mdi()->size(), QSize(760, 560), kPatience);
        const QRect normal = mdi()->geometry();
        if (maximised) {
            mdi()->showMaximized();
            QTRY_VERIFY_WITH_TIMEOUT(mdi()->isMaximized(), kPatience);
        }
        closeAll();

        open();
        QTRY_COMPARE_WITH_TIMEOUT(mdi()->isMaximized(), maximised, kPatience);
        QCOMPARE(mdi()->normalGeometry(), normal);
    }

    // The page's view joining the window has Qt make the window anew, which the window manager
    // meets as a normal window: a window opened maximised stays so, its normal place kept.
    void aMaximisedWindowStaysSoWhenThePageComes()
    {
        const QRect normal(available().topLeft() + QPoint(40, 60), QSize(760, 560));
        const QString numbers[] = {QString::number(normal.x()), QString::number(normal.y()),
                                   QString::number(normal.width()), QString::number(normal.height()), QStringLiteral("1")};
        const char* names[] = {"MainWindowLeft", "MainWindowTop", "MainWindowWidth", "MainWindowHeight", "MainWindowMaximized"};
        for (int i = 0; i < 5; ++i)
            SaveSetting(QStringLiteral("Settings"), QLatin1String(names[i]), numbers[i]);
        test::FakeServices fakes(test::FakeServices::WebViews::Real);
        fakes.online->online = true;
        forms().get(QStringLiteral("frmStartup"));
        QVERIFY(mdi() && QTest::qWaitForWindowExposed(mdi(), kPatience));
        const WId first = mdi()->winId();
        auto* view = forms().find(QStringLiteral("frmMain"))->findChild<WebView*>(QStringLiteral("WB"));
        QTRY_COMPARE_WITH_TIMEOUT(view->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(mdi()->winId() != first, kPatience);
        // What the window manager holds of the new window, not only what Qt was told.
        QTRY_VERIFY_WITH_TIMEOUT(windowManagerState(mdi()->winId()).contains("_NET_WM_STATE_MAXIMIZED_HORZ"), kPatience);
        QVERIFY(mdi()->isMaximized());
        QCOMPARE(mdi()->normalGeometry(), normal);
        // Laid out for the maximised window: the client area reaches the screen's right edge, and
        // the pane across it, not across the normal window's.
        const QWidget* area = mdi()->client();
        const QWidget* pane = forms().find(QStringLiteral("frmMain"))->parentWidget();
        QTRY_VERIFY_WITH_TIMEOUT(area->mapToGlobal(QPoint(area->width(), 0)).x() > available().right() - toPixels(600), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(area->width() - pane->width() < toPixels(600), kPatience);
        test::unloadAllForms();  // while the fakes it was made with are there
    }

    void aPlaceOffEveryScreenIsNotUsed_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void aPlaceOffEveryScreenIsNotUsed()
    {
        QFETCH(bool, maximised);
        test::FakeServices fakes;
        const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
        SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWindowLeft"), QString::number(screens.right() + 100));
        SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWindowTop"), QStringLiteral("50"));
        SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWindowWidth"), QStringLiteral("700"));
        SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWindowHeight"), QStringLiteral("500"));
        SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWindowMaximized"), maximised ? QStringLiteral("1") : QStringLiteral("0"));
        open();
        QVERIFY(available().contains(mdi()->frameGeometry()) || mdi()->isMaximized());
        // A window closed maximised is maximised again, its normal place on the screen.
        if (maximised) {
            QTRY_VERIFY_WITH_TIMEOUT(mdi()->isMaximized(), kPatience);
            QVERIFY(available().contains(mdi()->normalGeometry()));
        }
    }

    void typingGoesToTheSearchBoxFromTheStart()
    {
        test::FakeServices fakes(test::FakeServices::WebViews::Real);
        fakes.online->online = true;
        forms().get(QStringLiteral("frmStartup"));
        QVERIFY(mdi() && QTest::qWaitForWindowExposed(mdi(), kPatience));
        auto* view = forms().find(QStringLiteral("frmMain"))->findChild<WebView*>(QStringLiteral("WB"));
        QTRY_COMPARE_WITH_TIMEOUT(view->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(mdi()->isActiveWindow(), kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), mdi()->search()->txtKey, kPatience);
        const QString window = QString::number(mdi()->winId());
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("a"), QStringLiteral("u"),
                 QStringLiteral("r"), QStringLiteral("a")});
        QTRY_COMPARE_WITH_TIMEOUT(mdi()->search()->txtKey->text(), QStringLiteral("aura"), kPatience);
        test::unloadAllForms();  // while the fakes it was made with are there
    }
};

QTEST_MAIN(TestDesktopWindow)
#include "test_desktop_window.moc"
