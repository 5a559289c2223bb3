#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

namespace seerlex {

// The embedded web view the panes show pages in. Visibility and size are the widget's own.
//
// Document operations (SetBodyHTML, SetElementValue, ClickElement) act on the page the view
// shows or is about to show: they run in the order they are called, each only once the page
// it targets has a document (after the load a Navigate started has completed). A Navigate
// called while operations are waiting takes its place behind them. When an operation fails
// (no body, no such element) the ones still waiting are dropped and the failure goes to the
// application-wide message.
class WebView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Opens an address; a text that is not a web address opens the search provider's result
    // page for it, as a browser's address bar does.
    virtual void Navigate(const QString& address) = 0;
    // Back and forward through the history; nothing happens when there is nowhere to go.
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // The maker's home page and the search provider's home page.
    virtual void GoHome() = 0;
    virtual void GoSearch() = 0;
    virtual void Refresh() = 0;
    // Stops the current load and drops the document operations still waiting.
    virtual void Stop() = 0;

    // The page's zoom: 1 is its own size.
    virtual qreal ZoomFactor() const = 0;
    virtual void SetZoomFactor(qreal factor) = 0;
    // Marks the next (backward: the previous) place where the page shows the text, then tells
    // `found`, when given, which place that is and how many there are (1-based; 0 and 0 where
    // there is none, or no page to look in). An empty text clears the marks.
    using FindFound = std::function<void(int active, int matches)>;
    virtual void FindText(const QString& text, bool backward, FindFound found) = 0;

    // Whether a page is loading, or waits for the view to be ready to load it.
    virtual bool Busy() const = 0;
    // Whether the view holds a document to work on; a new view holds none until a page loads.
    virtual bool HasDocument() const = 0;
    // Sets the innerHTML of the document's body.
    virtual void SetBodyHTML(const QString& html) = 0;
    // Sets the value of, or clicks, the first element in the body whose name matches without
    // regard to letter case.
    virtual void SetElementValue(const QString& name, const QString& value) = 0;
    virtual void ClickElement(const QString& name) = 0;

    // The current page's title and address.
    virtual QString LocationName() const = 0;
    virtual QString LocationURL() const = 0;

signals:
    // A page has its document; topLevel tells the view's own page from a frame inside it.
    void DocumentComplete(bool topLevel, const QUrl& url);
    // A navigation has ended, whether it succeeded, failed or was stopped.
    void DownloadComplete();
};

// The addresses a web view needs of the product: the maker's home page (GoHome), the search
// provider's home page (GoSearch) and its result page, which a text typed where an address belongs
// opens (see navigationAddress).
struct WebViewAddresses {
    QString home;
    QString search;
    QString searchResults;
};

// A pane's web view: the one services() makes, the real one when it makes none.
WebView* createWebView(QWidget* parent, const WebViewAddresses& addresses);

}  // namespace seerlex
