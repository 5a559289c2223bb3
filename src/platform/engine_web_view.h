#pragma once

#include "web_view.h"

#include <deque>
#include <functional>

class QLabel;

namespace seerlex {

class EngineView;

// The real web view: the web engine module's view, in this widget. The module is loaded once this
// view has been painted when it is on the screen, so that its window comes up first, or as soon as
// it is asked for something when it is not; what is asked of the view until the engine's view is
// made waits its turn and then runs in order. A module that cannot be loaded leaves one line in
// place of the page, saying why; what is asked of the view then does nothing. A page that opens
// a new window (a link with a target, window.open) has its address opened in the default browser.
class EngineWebView : public WebView {
    Q_OBJECT
public:
    EngineWebView(QWidget* parent, WebViewAddresses addresses);
    ~EngineWebView() override;

    void Navigate(const QString& address) override;
    void GoBack() override;
    void GoForward() override;
    void GoHome() override;
    void GoSearch() override;
    void Refresh() override;
    void Stop() override;

    qreal ZoomFactor() const override;
    void SetZoomFactor(qreal factor) override;
    void FindText(const QString& text, bool backward, FindFound found) override;

    bool Busy() const override;
    bool HasDocument() const override;
    void SetBodyHTML(const QString& html) override;
    void SetElementValue(const QString& name, const QString& value) override;
    void ClickElement(const QString& name) override;

    QString LocationName() const override;
    QString LocationURL() const override;

    // The engine's own widget once it is made, else nullptr.
    QWidget* engine() const;
    // The line shown when the engine could not be loaded, else nullptr.
    QLabel* failureNotice() const { return failure_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Operation = std::function<void(EngineView&)>;
    // Runs the operation on the engine's view, or keeps it until the view is made.
    void whenMade(Operation operation);
    // Asks for the module at the next turn of the event loop, unless the view is on the screen and
    // not painted yet: then its paint does.
    void loadSoon();
    void moduleFinished();

    WebViewAddresses addresses_;
    EngineView* engine_ = nullptr;
    QLabel* failure_ = nullptr;
    std::deque<Operation> waiting_;
    bool painted_ = false;
    bool loadDue_ = false;
    bool awaitingModule_ = false;
    // Set while the view goes: what the engine still reports finds nothing left to do.
    bool closing_ = false;
};

}  // namespace seerlex
