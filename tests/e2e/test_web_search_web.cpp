// The web search window with the real web view; the provider's and the maker's sites are served
// from 127.0.0.1.
#include "engine_view_of.h"
#include "local_web_server.h"
#include "site_redirector.h"

#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "dictionary/panes.h"
#include "platform/forms.h"
#include "platform/text_box.h"
#include "platform/web_view.h"
#include "product/shared_state.h"
#include "product/sites.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "web/web_search_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QTcpServer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::e2e;

namespace {
constexpr int kPatience = 30000;
// How long the tests watch for something that must not happen (a second submission).
constexpr int kWatch = 1500;

const QStringList kFields = {"q", "sa", "client", "forid", "ie", "oe", "cof", "hl"};


struct SentForm {
    QStringList names;
    QString q;
};

SentForm sentForm(const LocalWebServer::Request& request)
{
    SentForm form;
    for (const auto& [name, value] : QUrlQuery(request.url()).queryItems(QUrl::FullyEncoded)) {
        form.names << name;
        if (name == u"q")
            form.q = LocalWebServer::formValue(value);
    }
    return form;
}
}  // namespace

class TestWebSearchWeb : public QObject {
    Q_OBJECT
    LocalWebServer server;
    std::unique_ptr<SiteRedirector> redirector;
    std::unique_ptr<test::AppFolder> folder;
    std::unique_ptr<test::FakeServices> fakes;

    MainWindow* mdi() { return static_cast<MainWindow*>(forms().get(QStringLiteral("MDI"))); }
    WebSearchWindow* window() { return static_cast<WebSearchWindow*>(forms().find(QStringLiteral("frmBrowser"))); }
    WebView* view() { return window()->brwWebBrowser; }
    QWebEnginePage* page() { return engineViewOf(view())->page(); }
    QString caption() { return window()->parentWidget()->windowTitle(); }

    // Opens a page after whatever the window was doing and waits until it is shown: what that
    // work would have sent has been sent by then.
    void showSentinel()
    {
        view()->Navigate(kMakerSite + "/sentinel.html");
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/sentinel.html"), kPatience);
    }

    QStringList history()
    {
        QStringList entries;
        for (int i = 0; i < window()->cboAddress->count(); ++i)
            entries << window()->cboAddress->itemText(i);
        return entries;
    }

    // A web search as the search commands run it: the box holds `typed`, the window is unloaded
    // and shown again.
    void search(const QString& typed)
    {
        mdi()->findChild<QLineEdit*>(QStringLiteral("txtKey"))->setText(typed);
        forms().unload(QStringLiteral("frmBrowser"));
        forms().show(QStringLiteral("frmBrowser"));
        QVERIFY(window());
    }

    void useRedirector(const QUrl& server)
    {
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);
        redirector = std::make_unique<SiteRedirector>(
            server, QStringList{QUrl(kMakerSite).host(), QUrl(kSearchProviderHome).host()});
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(redirector.get());
    }

    // Follows a link as the user does: the page gets one link over all of it, which is clicked.
    void clickLinkTo(const QString& address)
    {
        auto ready = std::make_shared<bool>(false);
        page()->runJavaScript(
            QStringLiteral("document.body.innerHTML = '<a href=\"%1\" style=\"display:block;height:100vh\">next</a>';")
                .arg(address),
            [ready](const QVariant&) { *ready = true; });
        QVERIFY(QTest::qWaitFor([&] { return *ready; }, kPatience));
        QWidget* surface = engineViewOf(view())->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
    }

    // The text the current page shows.
    QString pageText()
    {
        auto text = std::make_shared<std::optional<QString>>();
        page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                              [text](const QVariant& value) { *text = value.toString(); });
        return QTest::qWaitFor([&] { return text->has_value(); }, kPatience) ? text->value() : QString();
    }

    qsizetype customRequests() const
    {
        return std::count_if(redirector->requested.begin(), redirector->requested.end(),
                             [](const QUrl& url) { return url.path() == u"/custom"; });
    }

private slots:
    void initTestCase() { defineForms(); }
    void init()
    {
        useRedirector(server.address());
        folder = std::make_unique<test::AppFolder>();
        folder->writeDictionary(test::entriesFor({"Aura", "Aura Reading"}));
        fakes = std::make_unique<test::FakeServices>(test::FakeServices::WebViews::Real);
        lngOnline = 1;
        server.requests.clear();
    }
    void cleanup()
    {
        test::unloadAllForms();
        fakes.reset();
        folder.reset();
        lngOnline = 0;
    }
    void cleanupTestCase() { QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr); }

    void theBoxTextIsSubmittedOnceAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("q");
        QTest::newRow("spaces around a word") << " aura " << " aura ";
        QTest::newRow("empty box") << "" << "";
        QTest::newRow("only spaces") << "   " << "";
        const QString markup = QStringLiteral(
            "\"><img src=\"/injected.png\"> </script><script>location='/injected.html'</script> ${x} `y`");
        QTest::newRow("markup and script") << markup << markup;
        const QString text = QStringLiteral("say \"hi\" \\ o'clock \\\" 🔮✨ تخاطر روحاني Ясновидение 霊視 & + # %20");
        QTest::newRow("quotes, backslashes, emoji, right-to-left") << text << text;
    }
    void theBoxTextIsSubmittedOnceAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, q);
        search(typed);
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/custom"), kPatience);
        QCOMPARE(history(), QStringList{view()->LocationURL()});
        QCOMPARE(QUrl(history().value(0)).path(), QStringLiteral("/custom"));
        QCOMPARE(window()->cboAddress->currentIndex(), 0);
        showSentinel();

        const auto submitted = server.requestsFor("/custom");
        QCOMPARE(submitted.size(), 1u);
        QCOMPARE(submitted[0].method, QByteArray("GET"));
        const SentForm form = sentForm(submitted[0]);
        QCOMPARE(form.names, kFields);
        QCOMPARE(form.q, q);
        // It went to the provider's custom-search address.
        const auto asked = std::find_if(redirector->requested.begin(), redirector->requested.end(),
                                        [](const QUrl& url) { return url.path() == u"/custom"; });
        QVERIFY(asked != redirector->requested.end());
        QCOMPARE(asked->adjusted(QUrl::RemoveQuery), QUrl(kSearchProviderCustomSearch));
        // Nothing the text held ran or loaded.
        QVERIFY(server.requestsFor("/injected.png").empty());
        QVERIFY(server.requestsFor("/injected.html").empty());
        QVERIFY(fakes->messages->shown.empty());
    }

    // The form declares ISO-8859-1: what Latin-1 holds goes out as Latin-1, the rest as the
    // numeric references a browser writes for it.
    void nonAsciiTextGoesOutInTheCharacterSetTheFormDeclares()
    {
        search(QStringLiteral("Déjà Vu 日"));
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/custom"), kPatience);
        const auto submitted = server.requestsFor("/custom");
        QCOMPARE(submitted.size(), 1u);
        QCOMPARE(QUrlQuery(submitted[0].url()).queryItemValue(QStringLiteral("q"), QUrl::FullyEncoded),
                 QStringLiteral("D%E9j%E0+Vu+%26%2326085%3B"));
    }

    // The dictionary modes never load the web search window, and nothing reaches the search
    // provider: the definition pane's own navigations come after the command and are waited for.
    void localSearchesSendNothingToTheSearchProvider_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("command");
        QTest::newRow("Enter, exact") << "optExact" << "Enter";
        QTest::newRow("Enter, wildcard") << "optWildCard" << "Enter";
        QTest::newRow("Display") << "optExact" << "Display";
        QTest::newRow("double-click") << "optWildCard" << "double-click";
    }
    void localSearchesSendNothingToTheSearchProvider()
    {
        QFETCH(QString, mode);
        QFETCH(QString, command);
        forms().show(QStringLiteral("frmMain"));
        SearchPanel* panel = mdi()->search();
        panel->findChild<QRadioButton*>(mode)->setChecked(true);
        panel->txtKey->setText(QStringLiteral("aura"));
        panel->lstKeys->select(1);
        if (command == u"Enter")
            QTest::keyClick(panel->txtKey, Qt::Key_Return);
        else if (command == u"Display")
            panel->cmdDisplay->click();
        else
            QTest::mouseDClick(panel->lstKeys->viewport(), Qt::LeftButton, {},
                               panel->lstKeys->visualRect(panel->lstKeys->model()->index(0, 0)).center());
        QVERIFY(!forms().isLoaded(QStringLiteral("frmBrowser")));

        auto* pane = forms().find(QStringLiteral("frmMain"))->findChild<WebView*>(QStringLiteral("WB"));
        pane->Navigate(kMakerSite + "/sentinel.html");
        QTRY_COMPARE_WITH_TIMEOUT(pane->LocationName(), LocalWebServer::titleFor("/sentinel.html"), kPatience);
        QVERIFY(!forms().isLoaded(QStringLiteral("frmBrowser")));
        for (const QUrl& asked : redirector->requested)
            QVERIFY2(asked.host() != QUrl(kSearchProviderHome).host(), qPrintable(asked.toString()));
        QVERIFY(fakes->messages->shown.empty());
    }

    // A page put out of sight when a keyword's entry is shown asks for nothing more.
    void aHiddenWindowsPageRests()
    {
        search(QStringLiteral("aura"));
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/custom"), kPatience);
        page()->runJavaScript(QStringLiteral("setInterval(function () { new Image().src = '/tick?' + Date.now(); }, 50);"));
        QTRY_VERIFY_WITH_TIMEOUT(server.requestsFor("/tick").size() >= 2, kPatience);

        hideWebSearch();
        QTest::qWait(300);  // what was on its way arrives
        const auto asked = server.requestsFor("/tick").size();
        QTest::qWait(kWatch);
        QCOMPARE(server.requestsFor("/tick").size(), asked);
        QVERIFY(fakes->messages->shown.empty());
    }

    void pagesFollowedInTheViewGoOnTopOfTheHistory()
    {
        search(QStringLiteral("aura"));
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/custom"), kPatience);
        const QString results = view()->LocationURL();

        clickLinkTo(QStringLiteral("/second.html"));
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/second.html"), kPatience);
        const QString second = view()->LocationURL();
        QCOMPARE(QUrl(second).path(), QStringLiteral("/second.html"));
        QCOMPARE(history(), QStringList({second, results}));
        QCOMPARE(window()->cboAddress->currentText(), second);

        // The results again: the same address, held once, at the top.
        clickLinkTo(results);
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/custom"), kPatience);
        QCOMPARE(history(), QStringList({results, second}));
        view()->GoBack();
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/second.html"), kPatience);
        QCOMPARE(history(), QStringList({second, results}));
        QCOMPARE(window()->cboAddress->currentText(), second);

        // Back on a blank page: no form is written or sent again and the history stays (the
        // caption follows the end of the navigation, as for any page).
        view()->Navigate(QStringLiteral("about:blank"));
        QTRY_COMPARE_WITH_TIMEOUT(view()->LocationURL(), QStringLiteral("about:blank"), kPatience);
        showSentinel();
        QCOMPARE(server.requestsFor("/custom").size(), 2u);  // the search and the link to its results
        QCOMPARE(QUrl(history().value(0)).path(), QStringLiteral("/sentinel.html"));
        QCOMPARE(history().mid(1), QStringList({second, results}));
        QVERIFY(fakes->messages->shown.empty());
    }

    // No network: the provider cannot be reached, or it never answers and the user stops the
    // wait. Either way the form went once and is not sent again.
    void aResultPageThatNeverArrivesIsNotAskedForAgain_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("nobody listens") << false;
        QTest::newRow("no answer, then Stop") << true;
    }
    void aResultPageThatNeverArrivesIsNotAskedForAgain()
    {
        QFETCH(bool, answers);
        QTcpServer silent;  // takes connections and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Port 9: nothing listens there.
        useRedirector(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(answers ? silent.serverPort() : 9)));
        search(QStringLiteral("aura"));
        QSignalSpy finished(page(), &QWebEnginePage::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(customRequests() == 1, kPatience);
        if (answers) {
            QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), kPatience);
            view()->Stop();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() && !finished.last().at(0).toBool(), kPatience);
        QTest::qWait(kWatch);
        QCOMPARE(customRequests(), 1);
        if (answers) {
            QVERIFY(history().isEmpty());  // nothing but the blank page has completed
        } else {
            // The engine's error page stands for the results, under their address.
            QCOMPARE(QUrl(view()->LocationURL()).path(), QStringLiteral("/custom"));
            QVERIFY(!pageText().isEmpty());
            QCOMPARE(history(), QStringList{view()->LocationURL()});
            QCOMPARE(caption(), view()->LocationName());
        }
        QVERIFY(fakes->messages->shown.empty());
    }

    void aFailureWhileWritingTheFormIsReportedAndTheWindowGoesOn()
    {
        search(QStringLiteral("aura"));
        // Before the blank page completes: a stored page without the form.
        window()->Text1->SetText(QStringLiteral("<p>No form here</p>\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(fakes->messages->texts(), QStringList{"The page has no element named \"Q\""}, kPatience);

        view()->Navigate(kMakerSite + "/after.html");
        QTRY_COMPARE_WITH_TIMEOUT(caption(), LocalWebServer::titleFor("/after.html"), kPatience);
        QVERIFY(server.requestsFor("/custom").empty());
        QCOMPARE(QUrl(history().value(0)).path(), QStringLiteral("/after.html"));
        QCOMPARE(fakes->messages->shown.size(), 1u);
    }

    // The search commands unload the window for every search, whatever it is doing: here while
    // the form is on its way into the blank page.
    void unloadingWhileTheFormIsWrittenLeavesNothingBehind()
    {
        for (int i = 0; i < 5; ++i) {
            search(QStringLiteral("aura"));
            QSignalSpy completed(view(), &WebView::DocumentComplete);
            QVERIFY(completed.wait(kPatience));
            QPointer<WebSearchWindow> gone = window();
            forms().unload(QStringLiteral("frmBrowser"));
            QTRY_VERIFY_WITH_TIMEOUT(!gone, kPatience);
        }
        QTest::qWait(kWatch);
        QVERIFY(fakes->messages->shown.empty());
    }

    void offlineShowsOnlyTheNoticeAndRequestsNothing()
    {
        lngOnline = 0;
        search(QStringLiteral("aura"));
        QVERIFY(QTest::qWaitForWindowExposed(mdi()));
        QVERIFY(window()->parentWidget()->isVisible());
        QVERIFY(!view()->isVisible());
        QVERIFY(window()->lblCaption->isVisible());
        QTest::qWait(kWatch);
        QVERIFY(server.requests.empty());
        QVERIFY(redirector->requested.isEmpty());
        QVERIFY(history().isEmpty());
        QCOMPARE(caption(), kCaption);
    }
};

QTEST_MAIN(TestWebSearchWeb)
#include "test_web_search_web.moc"
