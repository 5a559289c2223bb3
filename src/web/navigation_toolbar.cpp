#include "navigation_toolbar.h"

#include "definition_pane.h"
#include "toolbar_glyphs.h"

#include "platform/forms.h"
#include "platform/steps.h"
#include "platform/twips.h"
#include "platform/web_view.h"
#include "product/form_names.h"

#include <QAction>
#include <QLayout>
#include <QToolBar>

#include <functional>
#include <iterator>

namespace seerlex {

void setUpNavigationToolbar(QToolBar* toolbar)
{
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(24, 24));
    toolbar->setFixedHeight(toPixels(540));
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->layout()->setSpacing(0);
    toolbar->layout()->setContentsMargins(0, 0, 0, 0);

    struct Button {
        const char* key;
        ToolbarGlyph glyph;
    };
    static const Button buttons[] = {
        {"Back", ToolbarGlyph::Back},       {"Forward", ToolbarGlyph::Forward}, {"Stop", ToolbarGlyph::Stop},
        {"Refresh", ToolbarGlyph::Refresh}, {"Home", ToolbarGlyph::Home},       {"Search", ToolbarGlyph::Search},
    };
    for (const Button& b : buttons) {
        const QString key = QLatin1String(b.key);
        QAction* action = toolbar->addAction(toolbarGlyph(b.glyph), key);
        action->setObjectName(key);
        action->setToolTip(key);
    }
}

namespace {

// Runs a command on WB of frmMain; a pane the user closed comes back in sight to show what the
// command does. A command that fails is passed over silently.
void onDefinitionView(const std::function<void(WebView*)>& command)
{
    skipFailing([&] {
        const bool made = !forms().isLoaded(formNames::frmMain);
        command(forms().form<DefinitionPane>(formNames::frmMain).WB);
        if (made)
            forms().show(formNames::frmMain);
    });
}

// The zoom steps browsers offer.
constexpr qreal kZoomSteps[] = {0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0};

qreal nextZoom(qreal current, int direction)
{
    if (direction == 0)
        return 1.0;
    if (direction > 0) {
        for (qreal step : kZoomSteps)
            if (step > current + 0.001)
                return step;
        return kZoomSteps[std::size(kZoomSteps) - 1];
    }
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < current - 0.001)
            return *it;
    return kZoomSteps[0];
}

}  // namespace

void zoomDefinitionPane(int direction)
{
    onDefinitionView([&](WebView* WB) { WB->SetZoomFactor(nextZoom(WB->ZoomFactor(), direction)); });
}

void findInDefinitionPane(const QString& text, bool backward, std::function<void(int active, int matches)> found)
{
    onDefinitionView([&](WebView* WB) { WB->FindText(text, backward, std::move(found)); });
}

void TB_ButtonClick(const QString& key)
{
    struct Command {
        const char* key;
        void (WebView::*action)();
    };
    static const Command commands[] = {
        {"Back", &WebView::GoBack},       {"Forward", &WebView::GoForward}, {"Refresh", &WebView::Refresh},
        {"Home", &WebView::GoHome},       {"Search", &WebView::GoSearch},   {"Stop", &WebView::Stop},
    };
    for (const Command& command : commands) {
        if (key == QLatin1String(command.key)) {
            onDefinitionView([&](WebView* WB) { (WB->*command.action)(); });
            return;
        }
    }
}

}  // namespace seerlex
