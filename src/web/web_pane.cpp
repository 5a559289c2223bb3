#include "web_pane.h"

#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/handlers.h"
#include "platform/steps.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/web_view.h"
#include "product/shared_state.h"
#include "product/sites.h"

#include <QLabel>
#include <QEvent>
#include <QScopedValueRollback>

#include <limits>

namespace seerlex {

WebPane::WebPane(const QString& name, const PaneHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(name);
    setWindowTitle(kCaption);
}

void WebPane::Form_Resize()
{
    MainWindowSizes mdi{};
    if (tryStep([&] { mdi = host_.sizes(); }))
        resizeFor(mdi);
}

void WebPane::resizeFor(const MainWindowSizes& mdi)
{
    const QScopedValueRollback guard(resizing_, true);
    resizeSteps(mdi);
}

WebPane::PageParts WebPane::createPageParts(QWidget* area, const QString& viewName, const QRect& viewTwips,
                                            const QPoint& noticeTwips, const QString& formDocument,
                                            const QRect& storeTwips)
{
    WebView* view = createWebView(area, {kMakerHomePage, kSearchProviderHome, kSearchProviderResults});
    view->setObjectName(viewName);
    placeTwips(view, viewTwips.x(), viewTwips.y(), viewTwips.width(), viewTwips.height());

    auto* notice = new QLabel(QStringLiteral("You must be connected to the internet in order to use this software."), area);
    notice->setObjectName(QStringLiteral("lblCaption"));
    notice->setTextFormat(Qt::PlainText);
    placeTwips(notice, noticeTwips.x(), noticeTwips.y(), 5805, 195);
    notice->hide();

    auto* store = new TextBox(this);
    store->setObjectName(QStringLiteral("Text1"));
    placeTwips(store, storeTwips.x(), storeTwips.y(), storeTwips.width(), storeTwips.height());
    store->SetText(formDocument);
    store->hide();
    return {view, notice, store};
}

bool WebPane::showViewWhenOnline(QWidget* view, QWidget* notice)
{
    const bool online = lngOnline == 1;
    view->setVisible(online);
    notice->setVisible(!online);
    return online;
}

QWidget* WebPane::sizedFrame() const
{
    QWidget* f = frame();
    if (f->isMinimized())
        throw Error(QStringLiteral("A minimised window cannot be moved or sized"));
    return f;
}

QSize WebPane::shownTwips(const QWidget* view) const
{
    const QWidget* area = frame()->parentWidget();
    if (!area)
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    const QPoint corner = view->mapTo(area, QPoint(0, 0));
    return {toTwips(area->width() - corner.x()), toTwips(area->height() - corner.y())};
}

void WebPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!resizing_)
        runHandler([this] { Form_Resize(); });
}

void WebPane::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitLabelsToText(this);
}

}  // namespace seerlex
