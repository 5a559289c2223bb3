#include "closing_screen.h"

#include "mod_help.h"

#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/handlers.h"
#include "platform/twips.h"
#include "product/form_names.h"
#include "product/sites.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyle>

namespace seerlex {

namespace {
constexpr QRgb kPalette[16] = {
    qRgb(0, 0, 0),     qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),   qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255), qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),   qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// The background index for a draw of 0..15: 8 (dark grey) never comes, black takes its place.
int backgroundIndexFor(int draw) { return draw == 8 ? 0 : draw; }
}  // namespace

QColor paletteColour(int index) { return QColor::fromRgb(kPalette[index]); }

QColor invertedColour(const QColor& colour) { return QColor::fromRgb(colour.rgb() ^ 0xFFFFFF); }

const QStringList& ClosingScreen::messages()
{
    static const QStringList texts = {
        QStringLiteral("Thank you for using Seerlex. Please support us by visiting our forum at %1 "
                       "regularly and taking part in the discussions.").arg(kMakerDomain),
        QStringLiteral("Seerlex is free because of people like you. Visit our forum at %1 often and share "
                       "what you know with other seekers.").arg(kMakerDomain),
        QStringLiteral("Help our community grow: come to the forum at %1 regularly and join the "
                       "conversations on psychic and spiritual matters.").arg(kMakerDomain),
        QStringLiteral("Your voice matters. Support Seerlex by visiting %1 regularly and taking part "
                       "in the discussions of our forum.").arg(kMakerDomain),
    };
    return texts;
}

ClosingScreen::Draw ClosingScreen::clockSeededDraw()
{
    auto generator = std::make_shared<QRandomGenerator>(quint32(QDateTime::currentMSecsSinceEpoch()));
    return [generator](int bound) { return int(generator->bounded(bound)); };
}

ClosingScreen::ClosingScreen(Draw draw, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(formNames::frmNagScreen2);
    setWindowTitle(kCaption);
    setFixedSize(toPixels(7245), toPixels(3945));
    setAutoFillBackground(true);
    // In the middle of the screen, where the user looks as the program ends: a window shown
    // without being activated goes wherever the window manager puts it, a corner under some.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(windowIcon().pixmap(32, 32));
    placeTwips(picture, 120, 120, 480, 480);

    Label1 = new QLabel(kCaption, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(verdana(14.25, true));
    placeTwips(Label1, 720, 240, 5385, 345);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(verdana(14.25));
    Label2->setWordWrap(true);
    Label2->setAttribute(Qt::WA_TranslucentBackground);
    placeTwips(Label2, 165, 1080, 6915, 1815);

    Check1 = new QCheckBox(QStringLiteral("Take me to %1 now").arg(kMakerDomain), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(verdana(14.25));
    placeTwips(Check1, 30, 2910, 7185, 555);

    cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    // The keyboard starts on Exit: Space on the check box, unseen, would open the web site.
    cmdClose->setFocus();
    placeTwips(cmdClose, 5940, 3510, 1245, 375);

    for (int i = 0; i < 3; ++i) {
        auto* hidden = new QPushButton(QStringLiteral("Exit"), this);
        hidden->setObjectName(QStringLiteral("cmdExit"));
        hidden->hide();
    }

    fitLabelsToText(this);

    connect(cmdClose, &QPushButton::clicked, this, guarded([this](bool) { cmdClose_Click(); }));
    connect(Check1, &QCheckBox::clicked, this, guarded([this](bool) { Check1_Click(); }));

    Form_Load(draw);
}

void ClosingScreen::Form_Load(const Draw& draw)
{
    Label2->setText(messages().at(draw(4)));
    const QColor background = paletteColour(backgroundIndexFor(draw(16)));
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setTextColour(Label2, invertedColour(background));
    setTextColour(Label1, invertedColour(background));
    // The check box's caption lies on the same background and must be as readable.
    setTextColour(Check1, invertedColour(background));
    // Topmost, and it does not take the focus from whatever the user is doing.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void ClosingScreen::cmdClose_Click() { forms().closeAll(); }

void ClosingScreen::Check1_Click() { OpenHomePage(); }

void ClosingScreen::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc both end here, as Exit does.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        runHandler([this] { cmdClose_Click(); });
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ClosingScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    runHandler([] { forms().closeAll(); });
}

}  // namespace seerlex
