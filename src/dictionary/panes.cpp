#include "panes.h"

#include "platform/error.h"
#include "platform/forms.h"
#include "platform/web_view.h"

namespace seerlex {

namespace {
const QString kDefinitionPane = QStringLiteral("frmMain");
const QString kWebSearch = QStringLiteral("frmBrowser");
}  // namespace

void navigateDefinitionPane(const QString& address)
{
    QWidget* pane = forms().get(kDefinitionPane);
    auto* view = pane ? pane->findChild<WebView*>(QStringLiteral("WB")) : nullptr;
    if (!view)
        throw Error(QStringLiteral("The definition pane has no web view"));
    view->Navigate(address);
}

void showDefinitionPane() { forms().show(kDefinitionPane); }

void hideWebSearch() { forms().hide(kWebSearch); }

void reopenWebSearch()
{
    forms().unload(kWebSearch);
    forms().show(kWebSearch);
}

}  // namespace seerlex
