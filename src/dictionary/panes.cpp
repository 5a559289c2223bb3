#include "panes.h"

#include "platform/error.h"
#include "platform/forms.h"
#include "platform/web_view.h"
#include "product/form_names.h"

#include <QApplication>
#include <QPointer>

namespace seerlex {

void navigateDefinitionPane(const QString& address)
{
    // A pane the user closed comes back in sight: a navigation nobody can see is no answer.
    const bool made = !forms().isLoaded(formNames::frmMain);
    QWidget* pane = forms().get(formNames::frmMain);
    auto* view = pane ? pane->findChild<WebView*>(QStringLiteral("WB")) : nullptr;
    if (!view)
        throw Error(QStringLiteral("The definition pane has no web view"));
    view->Navigate(address);
    if (made)
        showDefinitionPane();
}

void showDefinitionPane() { forms().show(formNames::frmMain); }

void hideWebSearch()
{
    // Loading the window would submit the search box to the provider, unseen.
    if (forms().isLoaded(formNames::frmBrowser))
        forms().hide(formNames::frmBrowser);
}

void reopenWebSearch()
{
    // The keyboard stays where the search was asked for: shown, the window would give it to its
    // first control, the banner, where the next Enter opens the maker's site.
    const QPointer<QWidget> asking = QApplication::focusWidget();
    forms().unload(formNames::frmBrowser);
    forms().show(formNames::frmBrowser);
    if (asking)
        asking->setFocus(Qt::OtherFocusReason);
}

}  // namespace seerlex
