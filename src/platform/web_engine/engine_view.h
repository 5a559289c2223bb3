#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace seerlex {

// The web engine's view as its module offers it to the program. The program loads the module at
// run time and reaches the view only through this table of functions, so that it links no web
// engine library itself. The view is a widget made, used and destroyed on the GUI thread; its
// parent owns it.
//
// Document operations (setBodyHTML, setElementValue, clickElement) and navigations run in the
// order they are called, each document operation only once the page it targets has a document.
// When one fails the ones still waiting are dropped and `failed` says why.
class EngineView {
public:
    struct Events {
        // A page has its document (an error page counts).
        std::function<void(const QUrl&)> documentComplete;
        // A navigation has ended, whether it succeeded, failed or was stopped.
        std::function<void()> downloadComplete;
        std::function<void(const QString& why)> failed;
        // The page asked for a new window (a link with a target, window.open) to show this
        // address, or for the file at this address to be saved; no window is made, nothing saved.
        std::function<void(const QUrl&)> newWindowRequested;
    };

    virtual QWidget* widget() = 0;

    virtual void navigate(const QUrl& address) = 0;
    // Nothing happens when there is nowhere to go.
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void refresh() = 0;
    // Stops the current load and drops the operations still waiting.
    virtual void stop() = 0;

    virtual qreal zoomFactor() const = 0;
    virtual void setZoomFactor(qreal factor) = 0;
    // An empty text clears the marks of the last search. `found`, when given, hears which match
    // is marked and how many there are.
    virtual void findText(const QString& text, bool backward, std::function<void(int active, int matches)> found) = 0;

    // Whether a page is loading.
    virtual bool busy() const = 0;
    virtual bool hasDocument() const = 0;
    virtual void setBodyHTML(const QString& html) = 0;
    // The first element in the body whose name matches without regard to letter case.
    virtual void setElementValue(const QString& name, const QString& value) = 0;
    virtual void clickElement(const QString& name) = 0;

    virtual QString title() const = 0;
    virtual QUrl url() const = 0;

protected:
    ~EngineView() = default;
};

// The module's one entry point: makes a view in the parent.
using MakeEngineView = EngineView* (*)(QWidget* parent, EngineView::Events events);
inline constexpr char kMakeEngineViewSymbol[] = "seerlex_make_engine_view";

}  // namespace seerlex
