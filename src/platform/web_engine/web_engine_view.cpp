// The web engine module: the view on Qt WebEngine that the program loads once its main window is
// on the screen. The engine reports loads of the top-level page only.
#include "engine_view.h"
#include "dialog_page.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHideEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWidget>

#include <deque>

namespace seerlex {

namespace {

// Every document operation runs as one of these functions, applied to its arguments; the
// arguments reach the page only as JSON, never as script text. The script runs in its own
// world, out of reach of the page's scripts, and reports {ok, result} or {ok: false, error}.
const QString kScriptFrame = QStringLiteral(R"JS(
(function (args) {
  'use strict';
  function body() {
    if (!document.body) throw new Error('The page has no body');
    return document.body;
  }
  function element(name) {
    var wanted = String(name).toLowerCase();
    var all = body().getElementsByTagName('*');
    for (var i = 0; i < all.length; ++i) {
      var own = all[i].getAttribute('name');
      if (own !== null && own.toLowerCase() === wanted) return all[i];
    }
    throw new Error('The page has no element named "' + name + '"');
  }
  // A form submitted into this page replaces it; one sent to another window does not.
  function submitsHere(event) {
    var form = event.target;
    var target = ((event.submitter && event.submitter.getAttribute('formtarget')) || form.target || '').toLowerCase();
    return target === '' || target === '_self' || (target === '_top' && window.top === window)
        || (target === '_parent' && window.parent === window);
  }
  var operation = %1;
  try {
    return {ok: true, result: operation.apply(null, args)};
  } catch (e) {
    return {ok: false, error: (e && e.message) || String(e)};
  }
})(%2)
)JS");

const QString kSetBodyHTML = QStringLiteral("function (html) { body().innerHTML = html; }");
const QString kSetElementValue = QStringLiteral("function (name, value) { element(name).value = value; }");
// Answers whether the click sent a form into this page, so that later operations wait for it.
const QString kClickElement = QStringLiteral(R"JS(function (name) {
    var target = element(name), submitted = false;
    var watch = function (event) { submitted = !event.defaultPrevented && submitsHere(event); };
    window.addEventListener('submit', watch);
    try { target.click(); } finally { window.removeEventListener('submit', watch); }
    return submitted;
  })JS");

class WebEngineView final : public QWidget, public EngineView {
public:
    WebEngineView(QWidget* parent, Events events) : QWidget(parent), events_(std::move(events))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        view_ = new QWebEngineView(this);
        page_ = new DialogPage(view_, [this](const QUrl& address) { handOn(address); });
        view_->setPage(page_);
        layout->addWidget(view_);
        connect(view_->page(), &QWebEnginePage::loadingChanged, this,
                [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
        // A new window the person asked for, by a click or a key, opens in the default browser. A
        // page's scripts may not open the browser at will, nor hand the desktop an address of
        // another kind, which would start whatever program handles it.
        connect(view_->page(), &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated() && isWebAddress(request.requestedUrl()))
                handOn(request.requestedUrl());
        });
        // A file to be saved goes where a new window goes, to the default browser, which saves
        // it; the engine alone would drop it without a word. A script can ask for downloads in a
        // loop, so one a second at most goes on; one made inside the page (blob:, data:) exists
        // nowhere else and cannot. Every view shares the profile, so each takes only its own page's.
        connect(view_->page()->profile(), &QWebEngineProfile::downloadRequested, this,
                [this](QWebEngineDownloadRequest* download) {
                    if (download->page() != view_->page())
                        return;
                    download->cancel();
                    if (!isWebAddress(download->url()) || (lastDownload_.isValid() && lastDownload_.elapsed() < 1000))
                        return;
                    lastDownload_.start();
                    handOn(download->url());
                });
        // The browser could neither show a page's source from its address nor save the page
        // this view has.
        for (const auto action : {QWebEnginePage::ViewSource, QWebEnginePage::SavePage})
            view_->pageAction(action)->setVisible(false);
        connect(view_->page(), &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                    // Scripts out in a renderer that is gone never answer.
                    waiting_.clear();
                    scriptRunning_ = false;
                    // A view in sight is left empty: the person is told why, and how to get the page back.
                    if (status != QWebEnginePage::NormalTerminationStatus && !closing_ && isVisible())
                        events_.failed(QStringLiteral("The page stopped: the web engine's process that showed it "
                                                      "ended. Refresh loads it again."));
                });
    }

    ~WebEngineView() override
    {
        // The engine's view goes first, while this one is still whole: as its page goes it
        // answers the scripts still out and may report the load it cuts short, and neither may
        // reach a pane that is being torn down.
        closing_ = true;
        delete view_;
    }

    QWidget* widget() override { return this; }

    void navigate(const QUrl& address) override
    {
        // With nothing waiting it runs at once and replaces whatever is loading; otherwise it
        // takes its turn after the operations called before it.
        if (waiting_.empty() && !scriptRunning_)
            load(address);
        else
            enqueue({false, [this, address] { load(address); }});
    }

    void goBack() override
    {
        page_->personNavigates();
        if (view_->history()->canGoBack())
            view_->back();
    }

    void goForward() override
    {
        page_->personNavigates();
        if (view_->history()->canGoForward())
            view_->forward();
    }

    void refresh() override
    {
        page_->personNavigates();
        view_->reload();
    }

    void stop() override
    {
        waiting_.clear();
        view_->stop();
    }

    qreal zoomFactor() const override { return view_->zoomFactor(); }
    void setZoomFactor(qreal factor) override { view_->setZoomFactor(factor); }
    void findText(const QString& text, bool backward, std::function<void(int active, int matches)> found) override
    {
        view_->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags(),
                        [found = std::move(found)](const QWebEngineFindTextResult& result) {
                            if (found)
                                found(result.activeMatch(), result.numberOfMatches());
                        });
    }

    bool busy() const override { return view_->page()->isLoading(); }
    bool hasDocument() const override { return hasDocument_; }

    void setBodyHTML(const QString& html) override
    {
        enqueue({true, [this, html] { runScript(kSetBodyHTML, {html}); }});
    }

    void setElementValue(const QString& name, const QString& value) override
    {
        enqueue({true, [this, name, value] { runScript(kSetElementValue, {name, value}); }});
    }

    void clickElement(const QString& name) override
    {
        enqueue({true, [this, name] { runScript(kClickElement, {name}); }});
    }

    QString title() const override { return view_->title(); }
    QUrl url() const override { return view_->url(); }

protected:
    // A page the program puts out of sight (a window hidden, not minimised) does nothing more on
    // its own, neither its scripts nor its loads, until it is shown or used again.
    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        if (event->spontaneous())
            return;
        // Once the engine's own view has taken in that it is hidden.
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() && !closing_)
                view_->page()->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
        });
    }

private:
    // Showing the page wakes it by itself; an operation on a page still out of sight does it here.
    void wake()
    {
        if (view_->page()->lifecycleState() != QWebEnginePage::LifecycleState::Active)
            view_->page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
    }

    static bool isWebAddress(const QUrl& url) { return url.scheme() == u"http" || url.scheme() == u"https"; }

    void handOn(const QUrl& address)
    {
        if (!closing_ && events_.newWindowRequested)
            events_.newWindowRequested(address);
    }

    // A queued step: a navigation, or a script on the document.
    struct Operation {
        bool needsDocument;
        std::function<void()> start;
    };

    void enqueue(Operation operation)
    {
        waiting_.push_back(std::move(operation));
        runWaiting();
    }

    bool canRun(const Operation& operation) const
    {
        if (scriptRunning_ || awaitingLoad_)
            return false;
        return !operation.needsDocument || (hasDocument_ && !view_->page()->isLoading());
    }

    void runWaiting()
    {
        while (!waiting_.empty() && canRun(waiting_.front())) {
            Operation operation = std::move(waiting_.front());
            waiting_.pop_front();
            operation.start();
        }
    }

    void runScript(const QString& function, const QVariantList& arguments)
    {
        const QString args =
            QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(arguments)).toJson(QJsonDocument::Compact));
        wake();
        scriptRunning_ = true;
        QPointer<WebEngineView> self(this);
        view_->page()->runJavaScript(kScriptFrame.arg(function, args), QWebEngineScript::ApplicationWorld,
                                     [self](const QVariant& result) {
                                         if (self)
                                             self->scriptFinished(result);
                                     });
    }

    void scriptFinished(const QVariant& result)
    {
        if (closing_)
            return;
        scriptRunning_ = false;
        const QVariantMap outcome = result.toMap();
        if (!outcome.value(QStringLiteral("ok")).toBool()) {
            waiting_.clear();
            const QString why = outcome.value(QStringLiteral("error")).toString();
            events_.failed(why.isEmpty() ? QStringLiteral("The page did not take the operation") : why);
            return;
        }
        if (outcome.value(QStringLiteral("result")).toBool())
            awaitingLoad_ = true;
        runWaiting();
    }

    void load(const QUrl& address)
    {
        wake();
        page_->personNavigates();
        awaitingLoad_ = true;
        view_->load(address);
    }

    void loadingChanged(const QWebEngineLoadingInfo& info)
    {
        if (closing_ || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        awaitingLoad_ = false;
        // A failed load leaves the engine's error page, which is a document too.
        const bool shown = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus
            || info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
        if (shown) {
            hasDocument_ = true;
            events_.documentComplete(view_->url());
        }
        events_.downloadComplete();
        runWaiting();
    }

    Events events_;
    QWebEngineView* view_;
    DialogPage* page_;
    std::deque<Operation> waiting_;
    bool scriptRunning_ = false;
    // A navigation this view asked for, or one a click set off, that has not ended yet.
    bool awaitingLoad_ = false;
    bool hasDocument_ = false;
    QElapsedTimer lastDownload_;  // since the last file handed to the browser
    // Set while the view goes: answers that still arrive find nothing left to do.
    bool closing_ = false;
};

}  // namespace

}  // namespace seerlex

extern "C" Q_DECL_EXPORT seerlex::EngineView* seerlex_make_engine_view(QWidget* parent, seerlex::EngineView::Events events)
{
    return new seerlex::WebEngineView(parent, std::move(events));
}
