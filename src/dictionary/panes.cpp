#include "panes.h"

#include "platform/error.h"
#include "platform/forms.h"
#include "platform/web_view.h"
#include "product/form_names.h"

#include <QApplication>
#include <QPointer>

#include <utility>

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

namespace {

// Runs a step that shows a pane, with the keyboard left where it was: made active, a pane hands
// the keyboard to the control of its own that had it last.
template <typename Step>
void keepingTheKeyboard(Step&& step)
{
    const QPointer<QWidget> asking = QApplication::focusWidget();
    std::forward<Step>(step)();
    if (asking)
        asking->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// The keyboard stays where the entry was asked for, not on the link of the page that had it
// last, where typing goes nowhere.
void showDefinitionPane()
{
    keepingTheKeyboard([] { forms().show(formNames::frmMain); });
}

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
    keepingTheKeyboard([] {
        forms().unload(formNames::frmBrowser);
        forms().show(formNames::frmBrowser);
    });
}

}  // namespace seerlex
