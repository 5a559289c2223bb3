#include "web_search_window.h"

#include "forum_banner.h"
#include "navigation_toolbar.h"
#include "search_form.h"

#include "platform/fonts.h"
#include "platform/handlers.h"
#include "platform/link_label.h"
#include "platform/steps.h"
#include "platform/text_box.h"
#include "platform/trim_spaces.h"
#include "platform/twips.h"
#include "platform/web_view.h"
#include "product/form_names.h"

#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace seerlex {

namespace {
const QString kBlankPage = QStringLiteral("about:blank");
}  // namespace

WebSearchWindow::WebSearchWindow(const PaneHost& host, QWidget* parent) : WebPane(formNames::frmBrowser, host, parent)
{
    resize(toPixels(11130), toPixels(6420));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // Inert here: the main toolbar's commands act on the definition pane only.
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    setUpNavigationToolbar(tbToolBar);
    rows->addWidget(tbToolBar);

    Picture1 = new QWidget(tbToolBar);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTwips(Picture1, 2880, 60, 5115, 375);
    Label61 = createForumBanner(Picture1, -240, -30);

    picAddress = new QWidget(this);
    picAddress->setObjectName(QStringLiteral("picAddress"));
    picAddress->setFixedHeight(toPixels(405));
    rows->addWidget(picAddress);
    lblAddress = new QLabel(QStringLiteral("&Address:"), picAddress);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    placeTwips(lblAddress, 90, 90, 615, 195);
    cboAddress = new QComboBox(picAddress);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    placeTwips(cboAddress, 840, 30, 3795, 315);
    // Typing into it and pressing Enter changes nothing, as choosing an entry does nothing.
    cboAddress->setEditable(true);
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    lblAddress->setBuddy(cboAddress);

    auto* pageArea = new QWidget(this);
    rows->addWidget(pageArea, 1);
    const PageParts parts = createPageParts(pageArea, QStringLiteral("brwWebBrowser"), {0, 0, 5400, 3735}, {240, 240},
                                            webSearchFormDocument(), {6090, 2490, 1170, 1245});
    brwWebBrowser = parts.view;
    lblCaption = parts.notice;
    Text1 = parts.formStore;

    fitLabelsToText(this);

    // The view's signals are the only completions this window hears of.
    connect(brwWebBrowser, &WebView::DocumentComplete, this, guarded([this](bool topLevel, const QUrl& url) {
                brwWebBrowser_DocumentComplete(topLevel, url.toString());
            }));
    connect(brwWebBrowser, &WebView::DownloadComplete, this, guarded([this] { brwWebBrowser_DownloadComplete(); }));
    connect(Label61, &LinkLabel::clicked, this, guarded([this] { Label61_Click(); }));
}

void WebSearchWindow::Form_Load()
{
    skipFailing([&] { forms().show(objectName()); });
    skipFailing([&] { tbToolBar->repaint(); });
    Form_Resize();
    if (!showViewWhenOnline(brwWebBrowser, lblCaption))
        return;
    blnInjected = false;
    // Right of the label rather than at its width, which would cover the end of "Address:".
    skipFailing([&] { setLeftTwips(cboAddress, leftTwips(lblAddress) + widthTwips(lblAddress)); });
    skipFailing([&] { setTopTwips(cboAddress, topTwips(lblAddress)); });
    strQuery.clear();
    // Only a box with more than spaces in it is searched for, and then as typed, spaces kept.
    skipFailing([&] {
        const QString typed = host().searchBoxText();
        if (!trimSpaces(typed).isEmpty())
            strQuery += typed;
    });
    skipFailing([&] { brwWebBrowser->Navigate(kBlankPage); });
}

void WebSearchWindow::brwWebBrowser_DocumentComplete(bool topLevel, const QString& URL)
{
    if (topLevel && !blnInjected) {
        // Whatever page this is, the chance to write the form is spent: a blank page that
        // completes again later (returning to it, or an interrupted load) gets no second form.
        blnInjected = true;
        if (URL == kBlankPage)
            submitSearchForm();
    }
    if (!URL.contains(kBlankPage)) {
        setWindowTitle(brwWebBrowser->LocationName());
        rememberAddress(brwWebBrowser->LocationURL());
    }
}

void WebSearchWindow::submitSearchForm()
{
    brwWebBrowser->SetBodyHTML(Text1->Text());
    brwWebBrowser->SetElementValue(QStringLiteral("Q"), strQuery);
    brwWebBrowser->ClickElement(QStringLiteral("sa"));
}

void WebSearchWindow::rememberAddress(const QString& address)
{
    for (int i = 0; i < cboAddress->count(); ++i) {
        if (cboAddress->itemText(i) == address) {
            cboAddress->removeItem(i);
            break;
        }
    }
    cboAddress->insertItem(0, address);
    cboAddress->setCurrentIndex(0);
}

void WebSearchWindow::brwWebBrowser_DownloadComplete()
{
    skipFailing([&] { setWindowTitle(brwWebBrowser->LocationName()); });
}

void WebSearchWindow::Label61_Click() { emit homePageRequested(); }

void WebSearchWindow::resizeSteps(const MainWindowSizes& mdi)
{
    // The window's corner lies 75 twips above and left of the client area's corner; its width
    // and height are those of its MDI frame, its inner width the view's measure.
    skipFailing([&] { setLeftTwips(sizedFrame(), -75); });
    skipFailing([&] { setTopTwips(sizedFrame(), -75); });
    skipFailing([&] { setWidthTwips(sizedFrame(), mdi.width - mdi.picLeftWidth); });
    skipFailing([&] { setHeightTwips(sizedFrame(), mdi.height + 100); });
    // The view stands under the toolbar and the address strip, and the window reaches past the
    // client area: the view is held inside what the client area shows, so that its bottom edge
    // and its scroll bar's end stay in sight.
    const QSize shown = shownTwips(brwWebBrowser);
    skipFailing([&] { setWidthTwips(brwWebBrowser, std::min(widthTwips(this) - 100, shown.width())); });
    skipFailing([&] {
        setHeightTwips(brwWebBrowser, std::min(mdi.height - mdi.picTopHeight - mdi.picBottomHeight - mdi.tbHeight - 650,
                                               shown.height()));
    });
}

}  // namespace seerlex
