#pragma once

#include "platform/web_view.h"

#include <QStringList>

namespace seerlex::test {

// A web view that loads nothing: it writes down every call, in order, as one line of text
// ("Navigate <address>", "GoBack", "SetBodyHTML", "SetElementValue <name>=<value>",
// "ClickElement <name>", "Zoom <factor>", "Find <text>", "FindBackward <text>"), and gets a document with its first Navigate. A Navigate makes the
// address the location and, as for a page without a title, its title too. Its completions are
// whatever a test emits. With `failure` set, the document operations throw it as an Error
// instead.
class FakeWebView : public WebView {
    Q_OBJECT
public:
    using WebView::WebView;

    void Navigate(const QString& address) override;
    void GoBack() override { calls << QStringLiteral("GoBack"); }
    void GoForward() override { calls << QStringLiteral("GoForward"); }
    void GoHome() override { calls << QStringLiteral("GoHome"); }
    void GoSearch() override { calls << QStringLiteral("GoSearch"); }
    void Refresh() override { calls << QStringLiteral("Refresh"); }
    void Stop() override { calls << QStringLiteral("Stop"); }

    qreal ZoomFactor() const override { return zoom; }
    void SetZoomFactor(qreal factor) override;
    void FindText(const QString& text, bool backward, FindFound found) override;

    bool Busy() const override { return busy; }
    bool HasDocument() const override { return hasDocument; }
    void SetBodyHTML(const QString& html) override;
    void SetElementValue(const QString& name, const QString& value) override;
    void ClickElement(const QString& name) override;

    QString LocationName() const override { return title; }
    QString LocationURL() const override { return location; }

    QStringList calls;
    bool busy = false;
    bool hasDocument = false;
    qreal zoom = 1.0;
    // What a find answers: the place marked and the number of places.
    std::pair<int, int> findAnswer{0, 0};
    QString location;
    QString title;
    QString body;
    QString failure;

private:
    void failIfAsked() const;
};

}  // namespace seerlex::test
