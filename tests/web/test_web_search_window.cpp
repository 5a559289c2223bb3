// The web search window on real widgets with a fake web view: its load, the writing of the search
// form and its guard, caption and history, the resize routine, the inert toolbar and address box.
#include "platform/forms.h"
#include "platform/link_label.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "product/shared_state.h"
#include "product/sites.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "web/definition_pane.h"
#include "web/search_form.h"
#include "web/web_search_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::test;

namespace {
const QString kBlank = QStringLiteral("about:blank");
const QString kResults = QStringLiteral("https://www.google.com/custom?q=aura&sa=Search");
const QString kOther = QStringLiteral("http://127.0.0.1/other.html");

QStringList formCalls(const QString& query)
{
    return {QStringLiteral("SetBodyHTML"), QStringLiteral("SetElementValue Q=") + query, QStringLiteral("ClickElement sa")};
}
}  // namespace

class TestWebSearchWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<FakeServices> fakes;

    MainWindow* mdi() { return static_cast<MainWindow*>(forms().get(QStringLiteral("MDI"))); }
    WebSearchWindow* window() { return static_cast<WebSearchWindow*>(forms().find(QStringLiteral("frmBrowser"))); }
    FakeWebView* view() { return static_cast<FakeWebView*>(window()->brwWebBrowser); }
    QWidget* frame() { return window()->parentWidget(); }

    // Runs a web search as the search commands do: the box holds `typed`, the window is
    // unloaded and shown again.
    void search(const QString& typed)
    {
        mdi()->findChild<QLineEdit*>(QStringLiteral("txtKey"))->setText(typed);
        forms().unload(QStringLiteral("frmBrowser"));
        forms().show(QStringLiteral("frmBrowser"));
        QVERIFY(QTest::qWaitForWindowExposed(mdi()));
        QVERIFY(window());
    }

    // The view reports a page of its own (topLevel) or of a frame as complete; the page's
    // title is made up from its address.
    void complete(bool topLevel, const QString& url)
    {
        view()->location = url;
        view()->title = QStringLiteral("Title of ") + url;
        emit view()->DocumentComplete(topLevel, QUrl(url));
    }

    QStringList history()
    {
        QStringList entries;
        for (int i = 0; i < window()->cboAddress->count(); ++i)
            entries << window()->cboAddress->itemText(i);
        return entries;
    }

    // The window's caption, as the form and its MDI frame both carry it.
    QString caption()
    {
        if (frame()->windowTitle() != window()->windowTitle())
            return QStringLiteral("frame shows %1, form %2").arg(frame()->windowTitle(), window()->windowTitle());
        return window()->windowTitle();
    }

private slots:
    void initTestCase() { defineForms(); }
    void init()
    {
        folder = std::make_unique<AppFolder>();
        folder->writeDictionary(entriesFor({"Aura", "Aura Reading"}));
        fakes = std::make_unique<FakeServices>();
        lngOnline = 1;
    }
    void cleanup()
    {
        unloadAllForms();
        fakes.reset();
        folder.reset();
        lngOnline = 0;
    }

    void aSearchWritesTheFormIntoTheBlankPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("query");
        QTest::newRow("a word") << "aura" << "aura";
        QTest::newRow("spaces around it are kept") << " aura " << " aura ";
        QTest::newRow("empty box") << "" << "";
        QTest::newRow("only spaces") << "   " << "";
        QTest::newRow("a tab is more than spaces") << "\t" << "\t";
        const QString tricky = QStringLiteral("  \"it's\" \\ <b> </script><script>alert(1)</script> 🔮 تخاطر  ");
        QTest::newRow("quotes, backslash, markup, emoji, right-to-left") << tricky << tricky;
    }
    void aSearchWritesTheFormIntoTheBlankPage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, query);
        search(typed);
        QVERIFY(frame()->isVisible());
        QVERIFY(window()->brwWebBrowser->isVisible());
        QVERIFY(!window()->lblCaption->isVisible());
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"});

        complete(true, kBlank);
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"} + formCalls(query));
        QCOMPARE(view()->body, webSearchFormDocument());
        // The blank page leaves caption and history alone.
        QCOMPARE(caption(), kCaption);
        QVERIFY(history().isEmpty());

        // The result page: caption and history follow it, and no second form is written.
        complete(true, kResults);
        QCOMPARE(view()->calls.size(), 4);
        QCOMPARE(caption(), "Title of " + kResults);
        QCOMPARE(history(), QStringList{kResults});
        QCOMPARE(window()->cboAddress->currentIndex(), 0);
        QCOMPARE(window()->cboAddress->currentText(), kResults);
        QVERIFY(fakes->messages->shown.empty());
    }

    // Only the first completion of the view's own page after a load may write the form, and
    // only when that page is "about:blank" exactly; caption and history follow every page
    // whose address does not contain "about:blank".
    void theFirstCompletionDecides_data()
    {
        QTest::addColumn<bool>("topLevel");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("own blank page") << true << kBlank << true << false;
        QTest::newRow("own page, another address") << true << kOther << false << true;
        QTest::newRow("own page, blank in capitals") << true << "ABOUT:BLANK" << false << true;
        QTest::newRow("own page, blank with a fragment") << true << "about:blank#top" << false << false;
        QTest::newRow("a frame's blank page") << false << kBlank << false << false;
        QTest::newRow("a frame's page") << false << kOther << false << true;
    }
    void theFirstCompletionDecides()
    {
        QFETCH(bool, topLevel);
        QFETCH(QString, url);
        QFETCH(bool, writes);
        QFETCH(bool, shown);
        search(QStringLiteral("aura"));
        complete(topLevel, url);
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"} + (writes ? formCalls("aura") : QStringList()));
        QCOMPARE(history(), shown ? QStringList{view()->location} : QStringList());
        QCOMPARE(caption(), shown ? "Title of " + view()->location : kCaption);

        // The blank page completing afterwards (the user returns to it, or a load was cut
        // short): a form only when nothing of the view's own has completed yet.
        const QStringList before = view()->calls;
        const QStringList historyBefore = history();
        complete(true, kBlank);
        QCOMPARE(view()->calls, before + (!topLevel ? formCalls("aura") : QStringList()));
        QCOMPARE(history(), historyBefore);
        complete(true, kBlank);
        QCOMPARE(view()->calls, before + (!topLevel ? formCalls("aura") : QStringList()));
        QVERIFY(fakes->messages->shown.empty());
    }

    void theDefinitionPanesPagesAreNotThisWindows()
    {
        forms().show(QStringLiteral("frmMain"));
        search(QStringLiteral("aura"));
        auto* pane = static_cast<DefinitionPane*>(forms().get(QStringLiteral("frmMain")));
        emit pane->WB->DocumentComplete(true, QUrl(kBlank));
        emit pane->WB->DocumentComplete(true, QUrl(kOther));
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"});
        QVERIFY(history().isEmpty());
        complete(true, kBlank);
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"} + formCalls("aura"));
    }

    void everyLoadStartsAfresh()
    {
        search(QStringLiteral("aura"));
        complete(true, kBlank);
        complete(true, kResults);
        QPointer<WebSearchWindow> first = window();

        search(QStringLiteral("telepathy"));
        QTRY_VERIFY(!first);
        QVERIFY(history().isEmpty());
        QCOMPARE(caption(), kCaption);
        complete(true, kBlank);
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"} + formCalls("telepathy"));

        // The load itself opens the guard again and takes the box's text anew.
        mdi()->findChild<QLineEdit*>(QStringLiteral("txtKey"))->setText(QStringLiteral("aura"));
        view()->calls.clear();
        window()->Form_Load();
        complete(true, kBlank);
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"} + formCalls("aura"));
    }

    void historyHoldsEachAddressOnceMostRecentFirst()
    {
        search(QStringLiteral("aura"));
        complete(true, kBlank);
        const QString a = QStringLiteral("http://127.0.0.1/a.html");
        const QString b = QStringLiteral("http://127.0.0.1/b.html");
        const QString aInCapitals = QStringLiteral("http://127.0.0.1/A.html");
        complete(true, a);
        complete(true, b);
        QCOMPARE(history(), QStringList({b, a}));
        complete(true, a);
        QCOMPARE(history(), QStringList({a, b}));
        complete(true, a);
        QCOMPARE(history(), QStringList({a, b}));
        complete(true, aInCapitals);
        QCOMPARE(history(), QStringList({aInCapitals, a, b}));
        QCOMPARE(window()->cboAddress->currentIndex(), 0);
        QCOMPARE(window()->cboAddress->currentText(), aInCapitals);
        QCOMPARE(caption(), "Title of " + aInCapitals);

        // The end of any navigation gives the caption the current page's title.
        view()->title = QStringLiteral("Still loading");
        emit view()->DownloadComplete();
        QCOMPARE(caption(), QStringLiteral("Still loading"));
        QCOMPARE(history(), QStringList({aInCapitals, a, b}));
    }

    void aFailingCompletionIsReportedAndTheWindowGoesOn()
    {
        search(QStringLiteral("aura"));
        view()->failure = QStringLiteral("The page has no body");
        complete(true, kBlank);
        QCOMPARE(fakes->messages->texts(), QStringList{"The page has no body"});
        QVERIFY(forms().isLoaded(QStringLiteral("frmBrowser")));

        view()->failure.clear();
        complete(true, kResults);
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"});  // the chance has passed
        QCOMPARE(history(), QStringList{kResults});
        QCOMPARE(caption(), "Title of " + kResults);
        QCOMPARE(fakes->messages->shown.size(), 1u);
    }

    void offlineShowsOnlyTheNotice_data()
    {
        QTest::addColumn<qint32>("online");
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
        QTest::newRow("-1") << -1;
    }
    void offlineShowsOnlyTheNotice()
    {
        QFETCH(qint32, online);
        lngOnline = online;
        search(QStringLiteral("aura"));
        QVERIFY(frame()->isVisible());
        QVERIFY(!window()->brwWebBrowser->isVisible());
        QVERIFY(window()->lblCaption->isVisible());
        QCOMPARE(window()->lblCaption->text(),
                 QStringLiteral("You must be connected to the internet in order to use this software."));
        QVERIFY(view()->calls.isEmpty());
        QVERIFY(history().isEmpty());
        QCOMPARE(caption(), kCaption);
        QVERIFY(fakes->messages->shown.empty());
    }

    void theWindowsControls()
    {
        search(QStringLiteral("aura"));
        auto* sub = qobject_cast<QMdiSubWindow*>(frame());
        QVERIFY(sub);
        QCOMPARE(sub->mdiArea(), mdi()->client());

        QStringList keys;
        for (QAction* button : window()->tbToolBar->actions())
            keys << button->objectName();
        QCOMPARE(keys, QStringList({"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
        QCOMPARE(window()->tbToolBar->height(), toPixels(540));
        QCOMPARE(window()->Picture1->parentWidget(), window()->tbToolBar);
        QCOMPARE(window()->Picture1->geometry(), QRect(toPixels(2880), toPixels(60), toPixels(5115), toPixels(375)));
        QCOMPARE(window()->Label61->parentWidget(), window()->Picture1);
        QVERIFY(test::placedToFitText(window()->Label61, -240, -30, 5520, 465));
        QCOMPARE(window()->Label61->text(), mdi()->Label61->text());
        QVERIFY(window()->Label61->text().contains(kMakerDomain));
        // The banner's text, centred in the label, lies within what its holder shows of it.
        const QLabel* banner = window()->Label61;
        QRect text(QPoint(0, 0), QSize(banner->fontMetrics().horizontalAdvance(banner->text()), 1));
        text.moveCenter(banner->geometry().center());
        QVERIFY2(window()->Picture1->rect().contains(text), qPrintable(QString::number(text.width())));

        // The address strip lies under the toolbar; the load moves the box to the label's top,
        // right of the label, which shows its whole text.
        QCOMPARE(window()->picAddress->y(), toPixels(540));
        QCOMPARE(window()->picAddress->height(), toPixels(405));
        QCOMPARE(window()->lblAddress->text(), QStringLiteral("&Address:"));
        QCOMPARE(window()->lblAddress->buddy(), window()->cboAddress);
        QVERIFY(test::placedToFitText(window()->lblAddress, 90, 90, 615, 195));
        QCOMPARE(window()->cboAddress->geometry(),
                 QRect(window()->lblAddress->geometry().right() + 1, toPixels(90), toPixels(3795), toPixels(315)));
        // The strips never cover the page.
        const QRect page(window()->brwWebBrowser->mapTo(window(), QPoint(0, 0)), window()->brwWebBrowser->size());
        QVERIFY(!page.intersects(window()->picAddress->geometry()));
        QVERIFY(!page.intersects(window()->tbToolBar->geometry()));
        QCOMPARE(window()->brwWebBrowser->pos(), QPoint(0, 0));
        QCOMPARE(window()->Text1->Text(), webSearchFormDocument());
    }

    void theBannerOpensTheMakersHomePage()
    {
        search(QStringLiteral("aura"));
        QTest::mouseClick(window()->Label61, Qt::LeftButton);
        QCOMPARE(fakes->browser->opened.size(), 1u);
        QCOMPARE(fakes->browser->opened[0], QUrl(kMakerHomePage));
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"});
    }

    void toolbarAndAddressBoxDoNothing()
    {
        forms().show(QStringLiteral("frmMain"));
        auto* pane = static_cast<DefinitionPane*>(forms().get(QStringLiteral("frmMain")));
        auto* paneView = static_cast<FakeWebView*>(pane->WB);
        search(QStringLiteral("aura"));
        complete(true, kBlank);
        complete(true, kOther);
        complete(true, kResults);
        const QStringList calls = view()->calls;
        const QStringList paneCalls = paneView->calls;
        const QString title = caption();

        for (QAction* button : window()->tbToolBar->actions())
            button->trigger();
        QComboBox* box = window()->cboAddress;
        box->setCurrentIndex(1);
        emit box->activated(1);
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("http://typed.example/"));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);

        QCOMPARE(view()->calls, calls);
        QCOMPARE(paneView->calls, paneCalls);
        QCOMPARE(history(), QStringList({kResults, kOther}));
        QCOMPARE(caption(), title);
        QVERIFY(fakes->messages->shown.empty());
    }

    void theFormDocumentEndsOnTwoLines()
    {
        QStringList lines = webSearchFormDocument().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), 22);
        for (const QString& line : lines)
            QVERIFY2(!line.contains(u'\n') && !line.contains(u'\r'), qPrintable(line));
        QStringList pane = searchFormDocument().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.mid(0, 19), pane.mid(0, 19));
        QCOMPARE(lines.mid(19), QStringList({"<!-- Search Google -->", "</BODY>", "</HTML>"}));
        QCOMPARE(pane[19], QStringLiteral("<!-- Search Google --></BODY>"));
    }

    void resizeFigures()
    {
        search(QStringLiteral("aura"));
        const QSize viewBefore = window()->brwWebBrowser->size();

        window()->resizeFor({9900, 7500, 2925, 645, 525, 540});
        QCOMPARE(frame()->pos(), QPoint(toPixels(-75), toPixels(-75)));
        QCOMPARE(frame()->width(), toPixels(6975));
        QCOMPARE(frame()->height(), toPixels(7600));
        QCOMPARE(window()->brwWebBrowser->width(), toPixels(widthTwips(window()) - 100));
        QCOMPARE(window()->brwWebBrowser->height(), toPixels(5140));
        QVERIFY(window()->brwWebBrowser->size() != viewBefore);
        QCOMPARE(window()->brwWebBrowser->pos(), QPoint(0, 0));

        // Too low for the view: its height stays, the other steps still run.
        window()->resizeFor({12000, 2000, 2925, 645, 525, 540});
        QCOMPARE(window()->brwWebBrowser->height(), toPixels(5140));
        QCOMPARE(frame()->width(), toPixels(9075));
        QCOMPARE(frame()->height(), toPixels(2100));
        QCOMPARE(window()->brwWebBrowser->width(), toPixels(widthTwips(window()) - 100));

        // Narrower than the left panel: the window's width stays, the heights still follow.
        window()->resizeFor({2000, 9000, 2925, 645, 525, 540});
        QCOMPARE(frame()->width(), toPixels(9075));
        QCOMPARE(frame()->height(), toPixels(9100));
        QCOMPARE(window()->brwWebBrowser->height(), toPixels(6640));
        QCOMPARE(frame()->pos(), QPoint(toPixels(-75), toPixels(-75)));
        QVERIFY(fakes->messages->shown.empty());
    }

    void resizeReadsTheMainWindow()
    {
        search(QStringLiteral("aura"));
        mdi()->resize(900, 700);
        QTRY_COMPARE(mdi()->size(), QSize(900, 700));
        window()->Form_Resize();
        const int W = outerWidthTwips(mdi());
        const int H = outerHeightTwips(mdi());
        // picLeft 2925 wide; picTop 645 and picBottom 525 high; TB as tall as its strip.
        QCOMPARE(frame()->pos(), QPoint(toPixels(-75), toPixels(-75)));
        QCOMPARE(frame()->width(), toPixels(W - 2925));
        QCOMPARE(frame()->height(), toPixels(H + 100));
        // The view stands under the window's toolbar and address strip: it ends where the client
        // area does, its scroll bar's end in sight, rather than where the figures would put it.
        const QWidget* area = frame()->parentWidget();
        const QWidget* view = window()->brwWebBrowser;
        const QRect shown(view->mapTo(area, QPoint(0, 0)), view->size());
        QVERIFY(toPixels(H - 645 - 525 - heightTwips(mdi()->TB) - 650) > area->height() - shown.top());
        QCOMPARE(shown.bottom(), area->rect().bottom());
        QVERIFY(shown.right() <= area->rect().right());  // the scroll bar's end
    }
};

QTEST_MAIN(TestWebSearchWindow)
#include "test_web_search_window.moc"
