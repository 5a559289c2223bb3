#include "fake_web_view.h"

#include "platform/error.h"

namespace seerlex::test {

void FakeWebView::Navigate(const QString& address)
{
    calls << QStringLiteral("Navigate ") + address;
    location = address;
    title = address;
    hasDocument = true;
}

void FakeWebView::SetZoomFactor(qreal factor)
{
    calls << QStringLiteral("Zoom ") + QString::number(factor);
    zoom = factor;
}

void FakeWebView::FindText(const QString& text, bool backward, FindFound found)
{
    calls << (backward ? QStringLiteral("FindBackward ") : QStringLiteral("Find ")) + text;
    if (found)
        found(findAnswer.first, findAnswer.second);
}

void FakeWebView::failIfAsked() const
{
    if (!failure.isEmpty())
        throw Error(failure);
}

void FakeWebView::SetBodyHTML(const QString& html)
{
    failIfAsked();
    calls << QStringLiteral("SetBodyHTML");
    body = html;
}

void FakeWebView::SetElementValue(const QString& name, const QString& value)
{
    failIfAsked();
    calls << QStringLiteral("SetElementValue %1=%2").arg(name, value);
}

void FakeWebView::ClickElement(const QString& name)
{
    failIfAsked();
    calls << QStringLiteral("ClickElement ") + name;
}

}  // namespace seerlex::test
