#include "definition_pane.h"

#include "search_form.h"

#include "platform/error.h"
#include "platform/forms.h"
#include "platform/handlers.h"
#include "platform/shared_state.h"
#include "platform/sites.h"
#include "platform/steps.h"
#include "platform/text_box.h"
#include "platform/trim_spaces.h"
#include "platform/twips.h"
#include "platform/web_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScopedValueRollback>

namespace seerlex {

namespace {

const QString kOfflineNotice = QStringLiteral("You must be connected to the internet in order to use this software.");

// The main window, or one of its controls, found by name.
template <typename W = QWidget>
W* mainWindowControl(const QString& name)
{
    QWidget* mdi = forms().get(QStringLiteral("MDI"));
    if (name == u"MDI")
        return qobject_cast<W*>(mdi);
    W* control = mdi->findChild<W*>(name);
    if (!control)
        throw Error(QStringLiteral("The main window has no control named %1").arg(name));
    return control;
}

}  // namespace

DefinitionPane::DefinitionPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kCaption);
    resize(toPixels(7965), toPixels(6420));

    WB = createWebView(this);
    WB->setObjectName(QStringLiteral("WB"));
    placeTwips(WB, 0, 0, 4995, 4005);

    lblCaption = new QLabel(kOfflineNotice, this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setTextFormat(Qt::PlainText);
    placeTwips(lblCaption, 240, 0, 5805, 195);
    lblCaption->hide();

    // Storage only: the pane reads the form document from it and never shows it.
    Text1 = new TextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeTwips(Text1, 5490, 1140, 2280, 2085);
    Text1->SetText(searchFormDocument());
    Text1->hide();
}

void DefinitionPane::Form_Load()
{
    Form_Resize();
    if (lngOnline != 1) {
        WB->setVisible(false);
        lblCaption->setVisible(true);
        return;
    }
    WB->setVisible(true);
    lblCaption->setVisible(false);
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
    const QString term = trimSpaces(mainWindowControl<QLineEdit>(QStringLiteral("txtKey"))->text());
    // A new view has no page to write the form into yet: it gets a blank one first.
    if (!WB->HasDocument())
        WB->Navigate(QStringLiteral("about:blank"));
    WB->SetBodyHTML(Text1->Text());
    WB->SetElementValue(QStringLiteral("Q"), term);
    WB->ClickElement(QStringLiteral("sa"));
    WB->Navigate(term);
}

DefinitionPane::MainWindowSizes DefinitionPane::readMainWindowSizes()
{
    const QWidget* mdi = mainWindowControl(QStringLiteral("MDI"));
    return {
        outerWidthTwips(mdi),
        outerHeightTwips(mdi),
        widthTwips(mainWindowControl(QStringLiteral("picLeft"))),
        heightTwips(mainWindowControl(QStringLiteral("picTop"))),
        heightTwips(mainWindowControl(QStringLiteral("picBottom"))),
        heightTwips(mainWindowControl(QStringLiteral("TB"))),
    };
}

void DefinitionPane::Form_Resize()
{
    MainWindowSizes mdi{};
    if (tryStep([&] { mdi = readMainWindowSizes(); }))
        resizeFor(mdi);
}

void DefinitionPane::resizeFor(const MainWindowSizes& mdi)
{
    const QScopedValueRollback guard(resizing_, true);
    // The form's width and height are those of its MDI frame; its inner width is the view's.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame)
        frame = this;
    skipFailing([&] { setWidthTwips(frame, mdi.width - mdi.picLeftWidth - 250); });
    skipFailing([&] { setHeightTwips(frame, mdi.height); });
    skipFailing([&] { setWidthTwips(WB, widthTwips(this)); });
    skipFailing([&] { setHeightTwips(WB, mdi.height - mdi.picTopHeight - mdi.picBottomHeight - mdi.tbHeight - 750); });
}

void DefinitionPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!resizing_)
        runHandler([this] { Form_Resize(); });
}

}  // namespace seerlex
