#include "fake_web_view.h"

namespace seerlex::test {

void FakeWebView::Navigate(const QString& address)
{
    calls << QStringLiteral("Navigate ") + address;
    location = address;
    hasDocument = true;
}

void FakeWebView::SetBodyHTML(const QString& html)
{
    calls << QStringLiteral("SetBodyHTML");
    body = html;
}

void FakeWebView::SetElementValue(const QString& name, const QString& value)
{
    calls << QStringLiteral("SetElementValue %1=%2").arg(name, value);
}

void FakeWebView::ClickElement(const QString& name) { calls << QStringLiteral("ClickElement ") + name; }

}  // namespace seerlex::test
