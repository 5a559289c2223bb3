// The definition pane with the real web view, its pages served from 127.0.0.1.
#include "engine_view_of.h"
#include "local_web_server.h"
#include "site_redirector.h"

#include "platform/forms.h"
#include "platform/web_view.h"
#include "product/shared_state.h"
#include "product/sites.h"
#include "shell/app.h"
#include "shell/find_bar.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "web/definition_pane.h"
#include "web/online_check.h"
#include "web/search_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolBar>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

#include <csignal>

using namespace seerlex;
using namespace seerlex::e2e;

namespace {
constexpr int kPatience = 30000;
// How long a test watches for something that must not happen.
constexpr int kWatch = 1000;
}  // namespace

class TestDefinitionPaneWeb : public QObject {
    Q_OBJECT
    LocalWebServer server;
    std::unique_ptr<SiteRedirector> redirector;
    std::unique_ptr<test::AppFolder> folder;
    std::unique_ptr<test::FakeServices> fakes;

    MainWindow* mdi() { return static_cast<MainWindow*>(forms().get(QStringLiteral("MDI"))); }
    DefinitionPane* pane() { return static_cast<DefinitionPane*>(forms().get(QStringLiteral("frmMain"))); }
    WebView* WB() { return pane()->WB; }
    QWebEnginePage* page() { return engineViewOf(WB())->page(); }
    void press(const char* key) { mdi()->TB->findChild<QAction*>(QLatin1String(key))->trigger(); }

    // Opens a page of the maker's site and waits until it is shown.
    void openMakerPage(const QString& path)
    {
        WB()->Navigate(kMakerSite + path);
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor(path), kPatience);
    }

    // Answers, for as long as the returned timer lives, each modal dialog of this name that the
    // view shows.
    std::unique_ptr<QTimer> answerDialogs(const QString& name, std::function<void(QDialog*)> answer)
    {
        auto timer = std::make_unique<QTimer>();
        connect(timer.get(), &QTimer::timeout, this, [name, answer = std::move(answer)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->objectName() == name && dialog->isVisible())
                answer(dialog);
        });
        timer->start(20);
        return timer;
    }

    // What a script gives on the current page; nothing when it does not answer.
    QVariant scriptValue(const QString& script)
    {
        auto answer = std::make_shared<std::optional<QVariant>>();
        page()->runJavaScript(script, [answer](const QVariant& v) { *answer = v; });
        return QTest::qWaitFor([&] { return answer->has_value(); }, kPatience) ? **answer : QVariant();
    }

    // The value of a field of the current page, read by the page's own script.
    QString fieldValue(const QString& name)
    {
        auto answer = std::make_shared<std::optional<QString>>();
        page()->runJavaScript(QStringLiteral("(function (e) { return e ? e.value : null; })(document.getElementsByName(%1)[0])")
                                  .arg(QLatin1String(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).sliced(1).chopped(1))),
                              [answer](const QVariant& v) { *answer = v.toString(); });
        if (!QTest::qWaitFor([&] { return answer->has_value(); }, kPatience))
            return QStringLiteral("(no answer)");
        return **answer;
    }

public slots:
    // The desktop's handler for an address of another kind, as the engine would call it.
    void openElsewhere(const QUrl& address) { handedToDesktop << address; }

private:
    QList<QUrl> handedToDesktop;

private slots:
    void initTestCase()
    {
        redirector = std::make_unique<SiteRedirector>(
            server.address(),
            QStringList{QUrl(kMakerSite).host(), QUrl(kProgramSite).host(), QUrl(kSearchProviderHome).host()});
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(redirector.get());
        defineForms();
    }
    void init()
    {
        folder = std::make_unique<test::AppFolder>();
        folder->writeDictionary(test::entriesFor({"Aura", "Aura Reading"}));
        fakes = std::make_unique<test::FakeServices>(test::FakeServices::WebViews::Real);
        fakes->online->online = true;
        CheckOnline();
        strLink.clear();
        server.requests.clear();
        redirector->requested.clear();
    }
    void cleanup()
    {
        test::unloadAllForms();
        fakes.reset();
        folder.reset();
        lngOnline = 0;
    }
    void cleanupTestCase() { QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr); }

    void atStartTheMakersHomePageIsShown()
    {
        forms().show(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowExposed(mdi()));
        QVERIFY(WB()->isVisible());
        QVERIFY(!pane()->lblCaption->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        QCOMPARE(redirector->requested.value(0), QUrl(kMakerHomePage + "/"));
        QCOMPARE(server.requestsFor("/").size(), 1u);
        QVERIFY(strLink.isEmpty());

        // Nowhere to go back or forward to: nothing happens, nothing is said.
        // A page opened after them is shown once whatever they started has run its course.
        press("Back");
        press("Forward");
        openMakerPage("/sentinel.html");
        QCOMPARE(server.requestsFor("/").size(), 1u);
        QCOMPARE(server.requestsFor("/sentinel.html").size(), 1u);
        QVERIFY(fakes->messages->shown.empty());
    }

    void backAndForwardMoveBetweenPages()
    {
        forms().show(QStringLiteral("frmMain"));
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        openMakerPage("/one.html");
        openMakerPage("/two.html");
        press("Back");
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/one.html"), kPatience);
        // The engine may tell the history entry's title before its address.
        QTRY_COMPARE_WITH_TIMEOUT(QUrl(WB()->LocationURL()).path(), QStringLiteral("/one.html"), kPatience);
        press("Back");
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        press("Forward");
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/one.html"), kPatience);
        press("Forward");
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/two.html"), kPatience);
        press("Home");
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        press("Search");
        QTRY_COMPARE_WITH_TIMEOUT(redirector->requested.last(), QUrl(kSearchProviderHome + "/"), kPatience);
        QVERIFY(fakes->messages->shown.empty());
    }

    void theProviderAddressSubmitsTheCustomSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("term");
        QTest::newRow("phrase") << "  Aura Reading  " << "Aura Reading";
        QTest::newRow("quotes and backslash") << R"(  say "hi" \ o'clock  )" << R"(say "hi" \ o'clock)";
    }
    void theProviderAddressSubmitsTheCustomSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, term);
        mdi()->findChild<QLineEdit*>(QStringLiteral("txtKey"))->setText(typed);
        strLink = kSearchProviderHome;
        forms().show(QStringLiteral("frmMain"));
        QVERIFY(strLink.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(!server.requestsFor("/custom").empty(), kPatience);
        const LocalWebServer::Request form = server.requestsFor("/custom").front();
        QCOMPARE(form.method, QByteArray("GET"));
        QStringList names;
        QString q;
        for (const auto& [name, value] : QUrlQuery(form.url()).queryItems(QUrl::FullyEncoded)) {
            names << name;
            if (name == u"q")
                q = LocalWebServer::formValue(value);
        }
        QCOMPARE(names, QStringList({"q", "sa", "client", "forid", "ie", "oe", "cof", "hl"}));
        QCOMPARE(q, term);
        const auto asked = std::find_if(redirector->requested.begin(), redirector->requested.end(),
                                        [](const QUrl& url) { return url.path() == u"/custom"; });
        QVERIFY(asked != redirector->requested.end());
        QCOMPARE(asked->adjusted(QUrl::RemoveQuery), QUrl(kSearchProviderCustomSearch));

        // Then the view goes on to the provider's results for the term, as a typed text does.
        QTRY_VERIFY_WITH_TIMEOUT(!server.requestsFor("/search").empty(), kPatience);
        const QUrlQuery results(server.requestsFor("/search").front().url());
        QCOMPARE(results.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), term);
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/search"), kPatience);
        QVERIFY(fakes->messages->shown.empty());
    }

    void fieldValuesArriveExactlyAsTyped()
    {
        forms().show(QStringLiteral("frmMain"));
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        const QString tricky = QStringLiteral("</script><b>\"it's\"</b> \\n \\\" Ясновидение 霊視 ${x} `y` %1 %2");
        WB()->SetBodyHTML(searchFormDocument());
        WB()->SetElementValue(QStringLiteral("Q"), tricky);
        QTRY_COMPARE_WITH_TIMEOUT(fieldValue(QStringLiteral("q")), tricky, kPatience);
        QVERIFY(fakes->messages->shown.empty());
    }

    // The find box counts what the page itself finds.
    void theFindBoxSaysWhatThePageHolds()
    {
        forms().show(QStringLiteral("frmMain"));
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        WB()->SetBodyHTML(QStringLiteral("<p>Aura one, aura two</p><p>and an aura three</p>"));
        QTRY_COMPARE_WITH_TIMEOUT(scriptValue(QStringLiteral("document.body.innerText.length > 0")).toBool(), true, kPatience);
        FindBar* find = mdi()->findBar;
        find->open();
        auto* found = find->findChild<QLabel*>(QStringLiteral("lblFound"));
        QTest::keyClicks(find, QStringLiteral("aura"));
        QTRY_COMPARE_WITH_TIMEOUT(found->text(), QStringLiteral("1 of 3"), kPatience);
        QTest::keyClick(find, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(found->text(), QStringLiteral("2 of 3"), kPatience);
        QTest::keyClick(find, Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(found->text(), QStringLiteral("1 of 3"), kPatience);
        QTest::keyClicks(find, QStringLiteral("x"));
        QTRY_COMPARE_WITH_TIMEOUT(found->text(), QStringLiteral("No matches"), kPatience);
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(!found->isVisible());
    }

    void aMissingElementIsReportedAndWhatWaitsIsDropped()
    {
        forms().show(QStringLiteral("frmMain"));
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        WB()->SetElementValue(QStringLiteral("nothing"), QStringLiteral("x"));
        WB()->Navigate(kMakerSite + "/after.html");
        QTRY_COMPARE_WITH_TIMEOUT(fakes->messages->texts(), QStringList{"The page has no element named \"nothing\""},
                                  kPatience);
        openMakerPage("/later.html");  // the view goes on working
        QVERIFY(server.requestsFor("/after.html").empty());
    }

    void aPageThatCannotLoadShowsTheEnginesErrorPage()
    {
        forms().show(QStringLiteral("frmMain"));
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/"), kPatience);
        QSignalSpy completed(WB(), &WebView::DocumentComplete);
        QSignalSpy ended(WB(), &WebView::DownloadComplete);
        WB()->Navigate(QStringLiteral("http://unknown-host.invalid/"));  // blocked: never leaves the machine
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, kPatience);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed[0][0].toBool(), true);
        QCOMPARE(completed[0][1].toUrl(), QUrl(QStringLiteral("http://unknown-host.invalid/")));
        QVERIFY(fakes->messages->shown.empty());
        openMakerPage("/next.html");
    }

    // A page that opens a new window, or a file to be saved, has its address opened in the
    // default browser; the pane stays where it is.
    void newWindowsOpenInTheDefaultBrowser_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("target=_blank") << R"(<a href="/new.html" target="_blank" %1>new</a>)" << "/new.html";
        QTest::newRow("window.open") << R"(<a href="#" onclick="window.open('/new.html'); return false" %1>new</a>)"
                                     << "/new.html";
        QTest::newRow("a download") << R"(<a href="/update.dll" %1>update</a>)" << "/update.dll";
    }
    void newWindowsOpenInTheDefaultBrowser()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        forms().show(QStringLiteral("frmMain"));
        openMakerPage("/links.html");
        auto ready = std::make_shared<bool>(false);
        const QString html = link.arg(QStringLiteral(R"(style="display:block;height:100vh")"));
        page()->runJavaScript(QStringLiteral("document.body.innerHTML = %1;")
                                  .arg(QString::fromUtf8(QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact).sliced(1).chopped(1))),
                              [ready](const QVariant&) { *ready = true; });
        QVERIFY(QTest::qWaitFor([&] { return *ready; }, kPatience));
        QTest::mouseClick(engineViewOf(WB())->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE_WITH_TIMEOUT(fakes->browser->opened.size(), 1u, kPatience);
        QCOMPARE(fakes->browser->opened[0].path(), opened);  // on the page's own site
        QCOMPARE(WB()->LocationName(), LocalWebServer::titleFor("/links.html"));
        QVERIFY(fakes->messages->shown.empty());
    }

    // Nothing but a web or mail address the person asked for leaves the view: not a window a
    // script opens unasked, nor a link to another kind of address, nor a file made inside the page.
    void onlyWhatThePersonAsksForGoesToTheBrowser()
    {
        forms().show(QStringLiteral("frmMain"));
        openMakerPage("/links.html");
        auto ready = std::make_shared<bool>(false);
        const QString html = QStringLiteral(
            R"(<a id="unasked" href="#" onclick="window.open('/unasked.html'); return false">unasked</a>)"
            R"(<a href="smb://elsewhere.invalid/share" target="_blank" style="display:block;height:40px">smb</a>)"
            R"(<a href="data:text/plain,made-here" download="made.txt" style="display:block;height:40px">made</a>)"
            R"(<a href="apt:elsewhere" style="display:block;height:40px">apt</a>)"
            R"(<a href="mailto:someone@elsewhere.invalid" style="display:block;height:40px">mail</a>)"
            R"(<a href="/asked.html" target="_blank" style="display:block;height:40px">asked</a>)");
        page()->runJavaScript(QStringLiteral("document.body.style.margin = '0'; document.body.innerHTML = %1;"
                                             "document.getElementById('unasked').click();")
                                  .arg(QString::fromUtf8(QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact).sliced(1).chopped(1))),
                              [ready](const QVariant&) { *ready = true; });
        QVERIFY(QTest::qWaitFor([&] { return *ready; }, kPatience));
        QDesktopServices::setUrlHandler(QStringLiteral("apt"), this, "openElsewhere");
        QWidget* view = engineViewOf(WB())->focusProxy();
        const int top = view->fontMetrics().height() + 4;  // below the line of the first link
        for (int y : {top + 20, top + 60, top + 100, top + 140, top + 180})
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, y));
        QTRY_COMPARE_WITH_TIMEOUT(fakes->browser->opened.size(), 2u, kPatience);
        QTest::qWait(200);  // anything handed on late would come now
        QCOMPARE(fakes->browser->opened.size(), 2u);
        QStringList opened;  // in whichever order the engine hands them on
        for (const QUrl& url : fakes->browser->opened)
            opened << (url.scheme() == u"mailto" ? url.toString() : url.path());
        opened.sort();
        QCOMPARE(opened, QStringList({"/asked.html", "mailto:someone@elsewhere.invalid"}));
        QDesktopServices::unsetUrlHandler(QStringLiteral("apt"));
        QCOMPARE(handedToDesktop, QList<QUrl>());
        QCOMPARE(WB()->LocationName(), LocalWebServer::titleFor("/links.html"));
        QVERIFY(fakes->messages->shown.empty());
    }

    // A page that asks in a loop: from its second dialog on, the person may stop its dialogs, and
    // the script then runs to its end without another one. A page that would keep the person
    // still lets them go when they choose another page.
    void aPageThatKeepsAskingCanBeStopped()
    {
        forms().show(QStringLiteral("frmMain"));
        openMakerPage("/asking.html");
        QStringList offered;  // per dialog, whether it offered to stop the page's dialogs
        const auto answerer = answerDialogs(QStringLiteral("scriptDialog"), [&](QDialog* dialog) {
            auto* stop = dialog->findChild<QCheckBox*>(QStringLiteral("stopDialogs"));
            offered << (stop ? QStringLiteral("offered") : QStringLiteral("not offered"));
            if (stop)
                stop->setChecked(true);
            dialog->accept();
        });
        auto asked = std::make_shared<std::optional<QVariant>>();
        page()->runJavaScript(QStringLiteral("var n = 0; for (var i = 0; i < 20; ++i) { alert('again ' + i); ++n; } n;"),
                              [asked](const QVariant& v) { *asked = v; });
        QVERIFY(QTest::qWaitFor([&] { return asked->has_value(); }, kPatience));
        QCOMPARE(asked->value().toInt(), 20);
        QCOMPARE(offered, QStringList({"not offered", "offered"}));

        page()->runJavaScript(QStringLiteral("window.onbeforeunload = function (e) { e.preventDefault(); e.returnValue = 'stay'; };"));
        QTest::mouseClick(engineViewOf(WB())->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));  // used, it may ask
        QTRY_VERIFY_WITH_TIMEOUT(scriptValue(QStringLiteral("navigator.userActivation.hasBeenActive")).toBool(), kPatience);
        openMakerPage("/elsewhere.html");
        QCOMPARE(offered, QStringList({"not offered", "offered", "not offered"}));
        QVERIFY(fakes->messages->shown.empty());
    }

    // The engine's process that shows the page ends (a crash, the system short of memory): the
    // person is told, and Refresh brings the page back.
    void aPageWhoseProcessEndsIsReportedAndRefreshed()
    {
        forms().show(QStringLiteral("frmMain"));
        openMakerPage("/ended.html");
        const qint64 renderer = page()->renderProcessPid();
        QVERIFY(renderer > 0);
        QCOMPARE(::kill(pid_t(renderer), SIGKILL), 0);
        QTRY_COMPARE_WITH_TIMEOUT(fakes->messages->texts(),
                                  QStringList{"The page stopped: the web engine's process that showed it ended. "
                                              "Refresh loads it again."},
                                  kPatience);
        fakes->messages->shown.clear();
        const auto asked = server.requestsFor("/ended.html").size();
        press("Refresh");
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsFor("/ended.html").size(), asked + 1, kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), LocalWebServer::titleFor("/ended.html"), kPatience);
        QVERIFY(fakes->messages->shown.empty());
    }

    // A site that asks for a password gets the one the person types; cancelled, the site's own
    // refusal is shown, and nothing is asked again.
    void aSiteThatAsksForAPasswordGetsTheOneTyped_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("shown");
        // In this order: the engine keeps the credentials typed for the rest of the run.
        QTest::newRow("cancelled") << false << "Refused";
        QTest::newRow("typed") << true << LocalWebServer::titleFor("/private/notes.html");
    }
    void aSiteThatAsksForAPasswordGetsTheOneTyped()
    {
        QFETCH(bool, typed);
        QFETCH(QString, shown);
        forms().show(QStringLiteral("frmMain"));
        openMakerPage("/public.html");
        int asked = 0;
        const auto answerer = answerDialogs(QStringLiteral("credentialsDialog"), [&](QDialog* dialog) {
            ++asked;
            if (!typed) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("user"))->setText(QStringLiteral("reader"));
            dialog->findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("secret"));
            dialog->accept();
        });
        WB()->Navigate(kMakerSite + "/private/notes.html");
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), shown, kPatience);
        QTest::qWait(kWatch);  // a refusal asks again at once: the person is not
        QCOMPARE(asked, 1);
        QVERIFY(fakes->messages->shown.empty());
    }

    // A page that asks to show notifications gets its answer, a refusal, and does not wait for good.
    void aPageAskingForNotificationsIsRefusedAtOnce()
    {
        forms().show(QStringLiteral("frmMain"));
        openMakerPage("/notifying.html");
        page()->runJavaScript(QStringLiteral("Notification.requestPermission().then(function (answer) { document.title = answer; });"));
        QTRY_COMPARE_WITH_TIMEOUT(WB()->LocationName(), QStringLiteral("denied"), kPatience);
        QVERIFY(fakes->messages->shown.empty());
    }

    void offlineNothingIsRequested()
    {
        fakes->online->online = false;
        CheckOnline();
        strLink = kMakerSite + "/aura.html";
        forms().show(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowExposed(mdi()));
        QVERIFY(!WB()->isVisible());
        QVERIFY(pane()->lblCaption->isVisible());
        QTest::qWait(500);
        QVERIFY(server.requests.empty());
        QVERIFY(redirector->requested.isEmpty());
        QCOMPARE(strLink, kMakerSite + "/aura.html");
    }
};

QTEST_MAIN(TestDefinitionPaneWeb)
#include "test_definition_pane_web.moc"
