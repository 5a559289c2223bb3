#include "navigation_toolbar.h"

#include "definition_pane.h"

#include "platform/forms.h"
#include "platform/steps.h"
#include "platform/web_view.h"

namespace seerlex {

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
            skipFailing([&] {
                WebView* WB = static_cast<DefinitionPane*>(forms().get(QStringLiteral("frmMain")))->WB;
                (WB->*command.action)();
            });
            return;
        }
    }
}

}  // namespace seerlex
