// The definition pane on real widgets with a fake web view: its load in every case, the search
// form document, the navigation toolbar and the resize routine.
#include "platform/forms.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "product/shared_state.h"
#include "product/sites.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "web/definition_pane.h"
#include "web/navigation_toolbar.h"
#include "web/online_check.h"
#include "web/search_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::test;

namespace {
const QString kEntryPage = QStringLiteral("http://127.0.0.1/Aura%20Reading");
}

class TestDefinitionPane : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<FakeServices> fakes;

    MainWindow* mdi() { return static_cast<MainWindow*>(forms().get(QStringLiteral("MDI"))); }
    DefinitionPane* pane() { return static_cast<DefinitionPane*>(forms().find(QStringLiteral("frmMain"))); }
    FakeWebView* view() { return static_cast<FakeWebView*>(pane()->WB); }
    QWidget* frame() { return pane()->parentWidget(); }

    // Shows the pane as start-up does, with the box holding `typed`.
    void showPane(const QString& typed = {})
    {
        mdi()->findChild<QLineEdit*>(QStringLiteral("txtKey"))->setText(typed);
        forms().show(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowExposed(mdi()));
        QVERIFY(pane());
    }

private slots:
    void initTestCase() { defineForms(); }
    void init()
    {
        folder = std::make_unique<AppFolder>();
        folder->writeDictionary(entriesFor({"Aura", "Aura Reading"}));
        fakes = std::make_unique<FakeServices>();
        lngOnline = 1;
        strLink.clear();
    }
    void cleanup()
    {
        unloadAllForms();
        fakes.reset();
        folder.reset();
        lngOnline = 0;
        strLink.clear();
    }

    void checkOnlineStoresOneOrZero()
    {
        fakes->online->online = true;
        lngOnline = 7;
        CheckOnline();
        QCOMPARE(lngOnline, 1);
        fakes->online->online = false;
        CheckOnline();
        QCOMPARE(lngOnline, 0);
    }

    void onlineLoadOpensThePendingAddress_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("nothing pending: the maker's home page") << QString() << QStringList{"Navigate " + kMakerHomePage};
        QTest::newRow("an entry's page") << kEntryPage << QStringList{"Navigate " + kEntryPage};
        // Only the provider's home address exactly as it stands means the search form.
        QTest::newRow("provider address with a trailing slash")
            << kSearchProviderHome + "/" << QStringList{"Navigate " + kSearchProviderHome + "/"};
        QTest::newRow("provider address in capitals")
            << kSearchProviderHome.toUpper() << QStringList{"Navigate " + kSearchProviderHome.toUpper()};
    }
    void onlineLoadOpensThePendingAddress()
    {
        QFETCH(QString, pending);
        QFETCH(QStringList, calls);
        strLink = pending;
        showPane(QStringLiteral("aura"));
        QCOMPARE(view()->calls, calls);
        QVERIFY(strLink.isEmpty());
        QVERIFY(pane()->WB->isVisible());
        QVERIFY(!pane()->lblCaption->isVisible());
        QVERIFY(fakes->messages->shown.empty());
    }

    void theProviderAddressSubmitsTheSearchForm()
    {
        strLink = kSearchProviderHome;
        showPane(QStringLiteral("  say \"hi\" \\ there  "));
        const QString term = QStringLiteral("say \"hi\" \\ there");
        // A new view has no document: a blank page comes first.
        QCOMPARE(view()->calls, QStringList({"Navigate about:blank", "SetBodyHTML", "SetElementValue Q=" + term,
                                             "ClickElement sa", "Navigate " + term}));
        QCOMPARE(view()->body, searchFormDocument());
        QCOMPARE(pane()->Text1->Text(), searchFormDocument());
        QVERIFY(strLink.isEmpty());

        // A view that holds a page gets the form written into that page.
        view()->calls.clear();
        strLink = kSearchProviderHome;
        pane()->Form_Load();
        QCOMPARE(view()->calls,
                 QStringList({"SetBodyHTML", "SetElementValue Q=" + term, "ClickElement sa", "Navigate " + term}));
        QVERIFY(strLink.isEmpty());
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
        strLink = kEntryPage;
        showPane(QStringLiteral("aura"));
        QVERIFY(!pane()->WB->isVisible());
        QVERIFY(pane()->lblCaption->isVisible());
        QCOMPARE(pane()->lblCaption->text(),
                 QStringLiteral("You must be connected to the internet in order to use this software."));
        QVERIFY(view()->calls.isEmpty());
        QCOMPARE(strLink, kEntryPage);
        QVERIFY(fakes->messages->shown.empty());
    }

    void aFailingLoadIsReportedAndThePaneStays()
    {
        // The search form cannot be written into the page: the load ends there.
        strLink = kSearchProviderHome;
        fakes->webViewFailure = QStringLiteral("The page has no body");
        forms().show(QStringLiteral("frmMain"));
        QCOMPARE(fakes->messages->texts(), QStringList{"The page has no body"});
        QVERIFY(forms().isLoaded(QStringLiteral("frmMain")));
        QCOMPARE(view()->calls, QStringList{"Navigate about:blank"});
        TB_ButtonClick(QStringLiteral("Home"));
        QCOMPARE(view()->calls, QStringList({"Navigate about:blank", "GoHome"}));
    }

    void theSearchFormDocumentHasTheProvidersForm()
    {
        const QString document = searchFormDocument();
        QVERIFY(document.endsWith(QStringLiteral("</HTML>\r\n")));
        QStringList lines = document.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), 21);
        for (const QString& line : lines)
            QVERIFY2(!line.contains(u'\n') && !line.contains(u'\r'), qPrintable(line));
        QCOMPARE(lines[0], QStringLiteral("<HTML><BODY>"));
        QCOMPARE(lines[3], QStringLiteral(R"(<form method="get" action="%1/custom" target="_top" accept-charset="ISO-8859-1">)").arg(kSearchProviderHome));
        QCOMPARE(lines[6], QStringLiteral(R"(<a href="%1/">)").arg(kSearchProviderHome));
        QCOMPARE(lines[7], QStringLiteral(R"(<img src="%1/logos/Logo_25wht.gif" border="0" alt="Google" align="middle"></img></a>)")
                               .arg(kSearchProviderHome));
        QCOMPARE(lines[20], QStringLiteral("</HTML>"));

        QStringList fields;
        const QRegularExpression input(QStringLiteral(R"re(^<input type="(\w+)" name="(\w+)".*></input>$)re"));
        for (const QString& line : lines)
            if (const auto match = input.match(line); match.hasMatch())
                fields << match.captured(2);
        QCOMPARE(fields, QStringList({"q", "sa", "client", "forid", "ie", "oe", "cof", "hl"}));
        QVERIFY(QRegularExpression(QStringLiteral(R"re(^<input type="hidden" name="client" value="pub-\d{16}"></input>$)re"))
                    .match(lines[10])
                    .hasMatch());
    }

    void toolbarButtonsActOnTheView_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : {"Back", "Forward", "Stop", "Refresh", "Home", "Search"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void toolbarButtonsActOnTheView()
    {
        QFETCH(QString, key);
        showPane();
        view()->calls.clear();
        QAction* button = mdi()->TB->findChild<QAction*>(key);
        QVERIFY(button);
        button->trigger();
        const QString action = key == u"Back" || key == u"Forward" || key == u"Home" || key == u"Search"
            ? QStringLiteral("Go") + key
            : key;
        QCOMPARE(view()->calls, QStringList{action});
    }

    void otherKeysDoNothing_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : {"back", "BACK", "Home ", "", "Print", "GoBack"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void otherKeysDoNothing()
    {
        QFETCH(QString, key);
        showPane();
        view()->calls.clear();
        TB_ButtonClick(key);
        QVERIFY(view()->calls.isEmpty());
        QVERIFY(fakes->messages->shown.empty());
    }

    void aToolbarCommandLoadsAnUnloadedPane()
    {
        showPane();
        forms().unload(QStringLiteral("frmMain"));
        QTRY_VERIFY(!pane());
        TB_ButtonClick(QStringLiteral("Back"));
        QVERIFY(pane());
        QCOMPARE(view()->calls, QStringList({"Navigate " + kMakerHomePage, "GoBack"}));
    }

    void resizeFigures()
    {
        showPane();
        const int viewWidth = pane()->WB->width();
        const int viewHeight = pane()->WB->height();

        pane()->resizeFor({7965, 6000, 2500, 800, 400, 540});
        QCOMPARE(frame()->width(), toPixels(5215));
        QCOMPARE(frame()->height(), toPixels(6000));
        QCOMPARE(pane()->WB->width(), pane()->width());
        QCOMPARE(pane()->WB->height(), toPixels(3510));
        QVERIFY(pane()->WB->width() != viewWidth && pane()->WB->height() != viewHeight);
        QCOMPARE(pane()->WB->pos(), QPoint(0, 0));

        // Too low for the view: its height stays, the widths still follow.
        pane()->resizeFor({9000, 2000, 2500, 800, 400, 540});
        QCOMPARE(pane()->WB->height(), toPixels(3510));
        QCOMPARE(frame()->width(), toPixels(6250));
        QCOMPARE(pane()->WB->width(), pane()->width());

        // Too narrow for the pane: its width stays, the heights still follow.
        pane()->resizeFor({2000, 7000, 2500, 800, 400, 540});
        QCOMPARE(frame()->width(), toPixels(6250));
        QCOMPARE(pane()->WB->height(), toPixels(4510));
        QVERIFY(fakes->messages->shown.empty());
    }

    // Figures taller than the client area shows, as under a window manager's title bar: the view
    // ends where the area does, its scroll bar's end in sight.
    void theViewEndsWhereTheClientAreaDoes()
    {
        showPane();
        pane()->resizeFor({7965, 30000, 2500, 800, 400, 540});
        const QWidget* area = frame()->parentWidget();
        const QRect shown(pane()->WB->mapTo(area, QPoint(0, 0)), pane()->WB->size());
        QCOMPARE(shown.bottom(), area->rect().bottom());
    }

    void resizeReadsTheMainWindow()
    {
        showPane();
        mdi()->resize(900, 700);
        QTRY_COMPARE(mdi()->size(), QSize(900, 700));
        pane()->Form_Resize();
        const int W = outerWidthTwips(mdi());
        const int H = outerHeightTwips(mdi());
        // picLeft 2925 wide; picTop 645 and picBottom 525 high; TB as tall as its strip.
        const int TB = heightTwips(mdi()->TB);
        QVERIFY(TB >= 540);
        QCOMPARE(frame()->width(), toPixels(W - 2925 - 250));
        QCOMPARE(frame()->height(), toPixels(H));
        QCOMPARE(pane()->WB->height(), toPixels(H - 645 - 525 - TB - 750));
        QCOMPARE(pane()->WB->width(), pane()->width());
    }

    // A minimised pane takes no size (that step is skipped), and is fitted to the window as it is
    // when it is restored.
    void aMinimisedPaneIsFittedWhenRestored()
    {
        showPane();
        auto* sub = static_cast<QMdiSubWindow*>(frame());
        sub->showMinimized();
        QTRY_VERIFY(sub->isMinimized());
        const QSize minimised = sub->size();
        mdi()->resize(900, 700);
        QTRY_COMPARE(mdi()->size(), QSize(900, 700));
        pane()->Form_Resize();
        QCOMPARE(sub->size(), minimised);
        QVERIFY(fakes->messages->shown.empty());

        sub->showNormal();
        QTRY_VERIFY(!sub->isMinimized());
        const int H = outerHeightTwips(mdi());
        QTRY_COMPARE(pane()->WB->height(), toPixels(H - 645 - 525 - heightTwips(mdi()->TB) - 750));
        QCOMPARE(frame()->height(), toPixels(H));
        QCOMPARE(pane()->WB->width(), pane()->width());
    }
};

QTEST_MAIN(TestDefinitionPane)
#include "test_definition_pane.moc"
