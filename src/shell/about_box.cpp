#include "about_box.h"

#include "co_branding.h"
#include "mod_help.h"

#include "platform/fonts.h"
#include "platform/handlers.h"
#include "platform/link_label.h"
#include "platform/twips.h"
#include "product/sites.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace seerlex {

namespace {
template <typename L>
L* whiteLabel(L* l, const char* name, int left, int top, int width, int height, const QFont& font)
{
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setWordWrap(true);
    placeTwips(l, left, top, width, height);
    return l;
}
}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(kCaption);
    setFixedSize(toPixels(6825), toPixels(3420));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QDialog#frmAbout { background: rgb(255, 128, 0); }"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(windowIcon().pixmap(32, 32));
    placeTwips(picture, 240, 240, 480, 480);

    const QFont body = verdana(8.25);
    Label2 = whiteLabel(new QLabel(kCaption, this), "Label2", 1080, 240, 3615, 240, verdana(9.75, true));
    Label1 = whiteLabel(new QLabel(QStringLiteral(
                            "Seerlex Software is a collection of all possible psychic related words. This software is an "
                            "easy reference of words and definitions related to psychism, paranormal and spirituality. "
                            "It is made and kept up by the team at %1.").arg(kMakerDomain), this),
                        "Label1", 1080, 600, 5655, 1065, body);
    lblHomePage = whiteLabel(new LinkLabel(QStringLiteral("Visit us at %1").arg(kMakerSite), this), "lblHomePage",
                             2640, 1680, 4050, 195, body);
    lblHomePage->setWordWrap(false);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: white;"));
    placeTwips(line, 1080, 1950, 5655, 30);

    Label3 = whiteLabel(new QLabel(kCoBrandText, this), "Label3", 1080, 2070, 5685, 435, body);
    lblCoBrand = whiteLabel(new LinkLabel(QStringLiteral("Click Here for more info on Co-branding"), this), "lblCoBrand",
                            3270, 2565, 3465, 195, body);
    lblCoBrand->setWordWrap(false);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    placeTwips(cmdOK, 5400, 3000, 1260, 345);
    // Enter means OK: with the focus on the first link, Enter would open the web site instead.
    cmdOK->setFocus();

    fitLabelsToText(this);

    connect(cmdOK, &QPushButton::clicked, this, guarded([this](bool) { cmdOK_Click(); }));
    connect(lblCoBrand, &LinkLabel::clicked, this, guarded([] { OpenCoBrandPage(); }));
    connect(lblHomePage, &LinkLabel::clicked, this, guarded([] { OpenHomePage(); }));
}

void AboutBox::cmdOK_Click() { close(); }

void AboutBox::showModal(QWidget* over)
{
    auto* box = new AboutBox(over);
    box->exec();
}

}  // namespace seerlex
