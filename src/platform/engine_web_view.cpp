#include "engine_web_view.h"

#include "error.h"
#include "handlers.h"
#include "maximized_across_remake.h"
#include "services.h"
#include "web_address.h"
#include "web_engine_module.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace seerlex {

EngineWebView::EngineWebView(QWidget* parent, WebViewAddresses addresses)
    : WebView(parent), addresses_(std::move(addresses))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

EngineWebView::~EngineWebView()
{
    // The engine's view goes first, while this one is still whole.
    closing_ = true;
    if (engine_)
        delete engine_->widget();
}

void EngineWebView::whenMade(Operation operation)
{
    if (engine_) {
        operation(*engine_);
        return;
    }
    // Offline the engine is never loaded for this run: nothing would ever run the operation.
    if (failure_ || webEngineModule().state() == WebEngineModule::State::Refused)
        return;
    waiting_.push_back(std::move(operation));
    loadSoon();
}

void EngineWebView::loadSoon()
{
    if (loadDue_ || awaitingModule_)
        return;
    loadDue_ = true;
    QTimer::singleShot(0, this, [this] {
        loadDue_ = false;
        if (awaitingModule_ || engine_ || failure_ || (!painted_ && isVisible()))
            return;
        WebEngineModule& module = webEngineModule();
        if (module.state() == WebEngineModule::State::Refused)
            return;
        awaitingModule_ = true;
        if (module.state() == WebEngineModule::State::Loaded || module.state() == WebEngineModule::State::Failed) {
            moduleFinished();
            return;
        }
        connect(&module, &WebEngineModule::finished, this, &EngineWebView::moduleFinished, Qt::SingleShotConnection);
        module.load();
    });
}

void EngineWebView::moduleFinished()
{
    awaitingModule_ = false;
    const WebEngineModule& module = webEngineModule();
    if (module.state() != WebEngineModule::State::Loaded) {
        waiting_.clear();
        failure_ = new QLabel(QStringLiteral("No page can be shown: the web view could not be loaded (%1).").arg(module.failure()), this);
        failure_->setObjectName(QStringLiteral("webViewFailure"));
        failure_->setTextFormat(Qt::PlainText);
        failure_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        failure_->setWordWrap(true);  // a narrow pane shows the reason whole, not its start
        layout()->addWidget(failure_);
        return;
    }
    EngineView::Events events;
    events.documentComplete = [this](const QUrl& url) {
        if (!closing_)
            emit DocumentComplete(true, url);
    };
    events.downloadComplete = [this] {
        if (!closing_)
            emit DownloadComplete();
    };
    events.failed = [this](const QString& why) {
        if (!closing_)
            reportError(Error(why));
    };
    events.newWindowRequested = [this](const QUrl& address) {
        if (!closing_)
            runHandler([&] { services().browser->open(address); });
    };
    keepMaximizedAcrossRemake(window());
    engine_ = module.makeView(this, std::move(events));
    layout()->addWidget(engine_->widget());
    while (!waiting_.empty()) {
        Operation operation = std::move(waiting_.front());
        waiting_.pop_front();
        operation(*engine_);
    }
}

void EngineWebView::paintEvent(QPaintEvent* event)
{
    WebView::paintEvent(event);
    painted_ = true;
    if (!waiting_.empty())
        loadSoon();
}

void EngineWebView::Navigate(const QString& address)
{
    const QUrl url = navigationAddress(address, addresses_.searchResults);
    whenMade([url](EngineView& engine) { engine.navigate(url); });
}

// Back, forward and reload have nothing to act on before the engine's view is made.
void EngineWebView::GoBack()
{
    if (engine_)
        engine_->goBack();
}

void EngineWebView::GoForward()
{
    if (engine_)
        engine_->goForward();
}

void EngineWebView::Refresh()
{
    if (engine_)
        engine_->refresh();
}

void EngineWebView::GoHome() { Navigate(addresses_.home); }

void EngineWebView::GoSearch() { Navigate(addresses_.search); }

void EngineWebView::Stop()
{
    waiting_.clear();
    if (engine_)
        engine_->stop();
}

qreal EngineWebView::ZoomFactor() const { return engine_ ? engine_->zoomFactor() : 1.0; }

void EngineWebView::SetZoomFactor(qreal factor)
{
    whenMade([factor](EngineView& engine) { engine.setZoomFactor(factor); });
}

void EngineWebView::FindText(const QString& text, bool backward, FindFound found)
{
    if (engine_)
        engine_->findText(text, backward, std::move(found));
    else if (found)
        found(0, 0);
}

bool EngineWebView::Busy() const { return !waiting_.empty() || (engine_ && engine_->busy()); }

bool EngineWebView::HasDocument() const { return engine_ && engine_->hasDocument(); }

void EngineWebView::SetBodyHTML(const QString& html)
{
    whenMade([html](EngineView& engine) { engine.setBodyHTML(html); });
}

void EngineWebView::SetElementValue(const QString& name, const QString& value)
{
    whenMade([name, value](EngineView& engine) { engine.setElementValue(name, value); });
}

void EngineWebView::ClickElement(const QString& name)
{
    whenMade([name](EngineView& engine) { engine.clickElement(name); });
}

QString EngineWebView::LocationName() const { return engine_ ? engine_->title() : QString(); }

QString EngineWebView::LocationURL() const { return engine_ ? engine_->url().toString() : QString(); }

QWidget* EngineWebView::engine() const { return engine_ ? engine_->widget() : nullptr; }

WebView* createWebView(QWidget* parent, const WebViewAddresses& addresses)
{
    if (services().webViews)
        return services().webViews(parent);
    return new EngineWebView(parent, addresses);
}

}  // namespace seerlex
