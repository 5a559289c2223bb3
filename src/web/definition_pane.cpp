#include "definition_pane.h"

#include "search_form.h"

#include "platform/fonts.h"
#include "platform/steps.h"
#include "platform/text_box.h"
#include "platform/trim_spaces.h"
#include "platform/twips.h"
#include "platform/web_view.h"
#include "product/form_names.h"
#include "product/shared_state.h"
#include "product/sites.h"

#include <QLabel>

#include <algorithm>

namespace seerlex {

DefinitionPane::DefinitionPane(const PaneHost& host, QWidget* parent) : WebPane(formNames::frmMain, host, parent)
{
    resize(toPixels(7965), toPixels(6420));

    const PageParts parts = createPageParts(this, QStringLiteral("WB"), {0, 0, 4995, 4005}, {240, 0},
                                            searchFormDocument(), {5490, 1140, 2280, 2085});
    WB = parts.view;
    lblCaption = parts.notice;
    Text1 = parts.formStore;

    fitLabelsToText(this);
}

void DefinitionPane::Form_Load()
{
    Form_Resize();
    if (!showViewWhenOnline(WB, lblCaption))
        return;
    if (strLink.isEmpty()) {
        strLink = kMakerHomePage;
        WB->Navigate(strLink);
    } else if (strLink == kSearchProviderHome) {
        submitSearchForm();
    } else {
        WB->Navigate(strLink);
    }
    strLink.clear();
}

void DefinitionPane::submitSearchForm()
{
    const QString term = trimSpaces(host().searchBoxText());
    // A new view has no page to write the form into yet: it gets a blank one first.
    if (!WB->HasDocument())
        WB->Navigate(QStringLiteral("about:blank"));
    WB->SetBodyHTML(Text1->Text());
    WB->SetElementValue(QStringLiteral("Q"), term);
    WB->ClickElement(QStringLiteral("sa"));
    WB->Navigate(term);
}

void DefinitionPane::resizeSteps(const MainWindowSizes& mdi)
{
    // The form's width and height are those of its MDI frame; its inner width is the view's.
    skipFailing([&] { setWidthTwips(sizedFrame(), mdi.width - mdi.picLeftWidth - 250); });
    skipFailing([&] { setHeightTwips(sizedFrame(), mdi.height); });
    skipFailing([&] { setWidthTwips(WB, widthTwips(this)); });
    skipFailing([&] {
        setHeightTwips(WB, std::min(mdi.height - mdi.picTopHeight - mdi.picBottomHeight - mdi.tbHeight - 750,
                                    shownTwips(WB).height()));
    });
}

}  // namespace seerlex
