#include "main_window.h"

#include "about_box.h"
#include "co_branding.h"
#include "find_bar.h"
#include "keyboard.h"
#include "mod_help.h"
#include "window_placement.h"

#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "platform/file_dialog.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/handlers.h"
#include "platform/link_label.h"
#include "platform/steps.h"
#include "platform/twips.h"
#include "product/form_names.h"
#include "product/sites.h"
#include "update/update_command.h"
#include "web/forum_banner.h"
#include "web/navigation_toolbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace seerlex {

namespace {

const QString kPlaceYourAd = QStringLiteral("Place you ad here permanently");

QString advertisingContact() { return QStringLiteral("write to ") + kAdvertisingAddress; }

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setAutoFillBackground(true);  // opaque: a label covers what lies behind it
    placeTwips(l, left, top, width, height);
    return l;
}

LinkLabel* link(QWidget* parent, const char* name, const QString& text, LinkLabel::Style style, int left, int top,
                int width, int height)
{
    auto* l = new LinkLabel(text, parent, style);
    l->setObjectName(QLatin1String(name));
    placeTwips(l, left, top, width, height);
    return l;
}

QWidget* panel(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QAction* menuItem(QMenu* menu, const char* name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

void separator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); }

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(formNames::MDI);
    setWindowTitle(kCaption);
    // The layout is drawn for an 8 pt interface font; larger defaults would overflow it.
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(withoutShaping(small));
    buildMenus();
    buildToolbar();
    buildPanels();
    CD = new CommonDialog(this);
    auto* update = new UpdateCommand(CD, picLeft->lstKeys, picLeft->txtKey, this);
    connect(mnuUpdate, &QAction::triggered, update, guarded([update](bool) { update->mnuUpdate_Click(); }));
    findBar = new FindBar(client_);
    setUpKeyboard(this);
    fitLabelsToText(this);
    openMaximized_ = placeMainWindow(this);
}

namespace {

class PaneFrame : public QMdiSubWindow {
public:
    PaneFrame(MainWindow* window, QWidget* area) : QMdiSubWindow(area), window_(window)
    {
        // The frame itself is no stop of the round, only the pane's controls are: going back from
        // them, Qt would stop on the frame, which hands the focus straight back to them.
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    bool focusNextPrevChild(bool next) override { return window_->moveFocus(next); }

    // A pane closed with the keyboard in it, as its close box leaves it, hands the keyboard to the
    // search box: otherwise typing would go nowhere, or to whatever came next in the Tab round.
    void closeEvent(QCloseEvent* event) override
    {
        const QWidget* focus = QApplication::focusWidget();
        const bool hadFocus = focus == this || isAncestorOf(focus);
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && hadFocus)
            window_->search()->txtKey->setFocus(Qt::OtherFocusReason);
    }

private:
    MainWindow* window_;
};

}  // namespace

bool MainWindow::moveFocus(bool next)
{
    // Qt's round never leaves a sub-window that has the focus itself, as a pane with nothing to
    // take it has after a click (offline): from there the round goes on at the window's next
    // control outside it.
    auto* frame = qobject_cast<QMdiSubWindow*>(QApplication::focusWidget());
    if (!frame)
        return focusNextPrevChild(next);
    const auto step = [next](QWidget* w) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* w = step(frame); w != frame; w = step(w)) {
        if (!frame->isAncestorOf(w) && w->window() == this && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

QMdiSubWindow* MainWindow::addPane(QWidget* pane)
{
    // Made in the area it goes into: a frame on its own has the desktop's font, which the pane
    // would take for a moment, laying its text out in that font as well.
    auto* frame = new PaneFrame(this, client_->viewport());
    frame->setWidget(pane);
    return client_->addSubWindow(frame);
}

void MainWindow::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    mnuUpdate = menuItem(mnuFile, "mnuUpdate", QStringLiteral("&Update"));
    separator(mnuFile, "mnuFileSep1");
    mnuExit = menuItem(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = menuItem(mnuHelp, "mnuOnline", QStringLiteral("&Online Help"));
    mnuVisit = menuItem(mnuHelp, "mnuVisit", QStringLiteral("&Visit Us Online"));
    separator(mnuHelp, "mnuHelpSep1");
    mnuUpdateSoftware = menuItem(mnuHelp, "mnuUpdateSoftware", QStringLiteral("Check for Software &Update"));
    separator(mnuHelp, "mnuHelpSep2");
    mnuAbout = menuItem(mnuHelp, "mnuAbout", QStringLiteral("&About Software"));
    mnuDonate = menuItem(mnuHelp, "mnuDonate", QStringLiteral("&Donate"));

    connect(mnuExit, &QAction::triggered, this, guarded([this](bool) { mnuExit_Click(); }));
    connect(mnuOnline, &QAction::triggered, this, guarded([](bool) { OpenHelpPage(); }));
    connect(mnuVisit, &QAction::triggered, this, guarded([](bool) { OpenHomePage(); }));
    connect(mnuUpdateSoftware, &QAction::triggered, this, guarded([](bool) { OpenDownloadPage(); }));
    connect(mnuAbout, &QAction::triggered, this, guarded([this](bool) { AboutBox::showModal(this); }));
    connect(mnuDonate, &QAction::triggered, this, guarded([](bool) { OpenDonatePage(); }));
}

void MainWindow::buildToolbar()
{
    TB = addToolBar(QStringLiteral("Navigation"));
    TB->setObjectName(QStringLiteral("TB"));
    setUpNavigationToolbar(TB);
    connect(TB, &QToolBar::actionTriggered, this,
            guarded([](QAction* button) { TB_ButtonClick(button->objectName()); }));

    // The promotion strip and the advertising slot sit on the toolbar, right of the buttons.
    Picture1 = panel(TB, "Picture1");
    placeTwips(Picture1, 2880, 60, 6525, 375);
    Label61 = createForumBanner(Picture1, 0, -30);
    label(Picture1, "Label8", kPlaceYourAd, 22920, 0, 2685, 195);
    label(Picture1, "Label7", advertisingContact(), 22920, 240, 2625, 195);
    label(Picture1, "Label6", kPlaceYourAd, 0, 0, 2685, 195);
    label(Picture1, "Label5", advertisingContact(), 0, 240, 2625, 195);
    Label4 = link(Picture1, "Label4", QStringLiteral("Try Astrolex, our astrology dictionary!"),
                  LinkLabel::Style::Plain, 2400, 300, 6255, 375);
    Label4->setColours(Qt::white, Qt::red);

    Picture2 = panel(TB, "Picture2");
    placeTwips(Picture2, 8400, -120, 3015, 615);
    label(Picture2, "Label9", kPlaceYourAd, 0, 160, 2685, 195);
    label(Picture2, "Label10", advertisingContact(), 0, 380, 2625, 195);

    // The strip and the slot are as tall as their labels, and the toolbar holds them: the
    // other-product label, which reaches below the drawn strip, shows its text.
    for (QWidget* holder : {Picture1, Picture2}) {
        int bottom = holder->height();
        for (const QWidget* l : holder->findChildren<QLabel*>())
            bottom = std::max(bottom, l->geometry().bottom() + 1);
        holder->resize(holder->width(), bottom);
    }
    TB->setFixedHeight(std::max(TB->height(), Picture1->geometry().bottom() + 1));

    connect(Label61, &LinkLabel::clicked, this, guarded([] { OpenHomePage(); }));
    connect(Label4, &LinkLabel::clicked, this, guarded([] { OpenHomePage(); }));
}

void MainWindow::buildPanels()
{
    auto* central = new QWidget(this);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    picTop = panel(central, "picTop");
    picTop->setFixedHeight(toPixels(645));
    cmdDonate = new QPushButton(QStringLiteral("&Donate"), picTop);
    cmdDonate->setObjectName(QStringLiteral("cmdDonate"));
    placeTwips(cmdDonate, 0, 120, 990, 360);
    rows->addWidget(picTop);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    picLeft = new SearchPanel(central);
    picLeft->setFixedWidth(toPixels(2925));
    middle->addWidget(picLeft);
    client_ = new QMdiArea(central);
    client_->setObjectName(QStringLiteral("MDIClient"));
    middle->addWidget(client_, 1);
    rows->addLayout(middle, 1);

    picBottom = panel(central, "picBottom");
    picBottom->setFixedHeight(toPixels(525));
    auto* label2 = label(picBottom, "Label2", kCoBrandText, 60, 60, 6045, 435);
    label2->setWordWrap(true);
    label2->setAutoFillBackground(false);
    Label3 = link(picBottom, "Label3", QStringLiteral("Click Here for more info on Co-branding."),
                  LinkLabel::Style::Underlined, 3870, 240, 3525, 195);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), picBottom);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    placeTwips(cmdExit, 0, 70, 990, 360);
    rows->addWidget(picBottom);

    setCentralWidget(central);

    connect(cmdDonate, &QPushButton::clicked, this, guarded([](bool) { OpenDonatePage(); }));
    connect(Label3, &LinkLabel::clicked, this, guarded([] { OpenCoBrandPage(); }));
    connect(cmdExit, &QPushButton::clicked, this, guarded([this](bool) { cmdExit_Click(); }));
}

void MainWindow::MDIForm_Load()
{
    // The search panel sizes the list column itself once it is filled.
    skipFailing([&] { picLeft->FillKeywords(SearchPanel::Fill::Load); });
}

void MainWindow::MDIForm_Resize()
{
    const int H = outerHeightTwips(this);
    const int W = outerWidthTwips(this);
    SearchPanel* p = picLeft;
    skipFailing([&] { setHeightTwips(p, 8900); });  // the docking has the last word
    redock();
    // No longer than leaves Display in sight under it, whatever the window and its fonts.
    skipFailing([&] { setHeightTwips(p->lstKeys, std::min(H - 4850, heightTwips(p) - topTwips(p->lstKeys) - 500)); });
    skipFailing([&] { setTopTwips(p->cmdDisplay, topTwips(p->lstKeys) + heightTwips(p->lstKeys)); });
    skipFailing([&] { setHeightTwips(p->cmdDisplay, 500); });
    // The panel's left counted from the window's leading edge: laid out right to left, the panel
    // sits at the right, and its x would push its controls out of its sight.
    const int x = p->mapTo(this, QPoint(0, 0)).x();
    const int left = toTwips(isRightToLeft() ? width() - x - p->width() : x);
    for (QWidget* w : {static_cast<QWidget*>(p->txtKey), static_cast<QWidget*>(p->lstKeys),
                       static_cast<QWidget*>(p->cmdSearch), static_cast<QWidget*>(p->cmdDisplay)})
        skipFailing([&] { setLeftTwips(w, left); });
    skipFailing([&] { setWidthTwips(p->txtKey, widthTwips(p) - 75); });
    skipFailing([&] { setWidthTwips(p->lstKeys, widthTwips(p) - 50); });
    skipFailing([&] { setWidthTwips(p->cmdSearch, widthTwips(p) - 50); });
    skipFailing([&] { setWidthTwips(p->cmdDisplay, widthTwips(p) - 50); });
    skipFailing([&] { setLeftTwips(cmdDonate, W - widthTwips(cmdDonate) - 300); });
    skipFailing([&] { setLeftTwips(cmdExit, W - widthTwips(cmdExit) - 300); });
}

void MainWindow::redock()
{
    QLayout* docking = centralWidget()->layout();
    docking->invalidate();
    docking->activate();
}


QString MainWindow::searchBoxText() const { return picLeft->txtKey->text(); }

MainWindowSizes MainWindow::sizes() const
{
    return {outerWidthTwips(this), outerHeightTwips(this), widthTwips(picLeft),
            heightTwips(picTop),   heightTwips(picBottom), heightTwips(TB)};
}

void MainWindow::mnuExit_Click() { forms().unload(formNames::MDI); }

void MainWindow::cmdExit_Click() { mnuExit_Click(); }

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    followOuterSize();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The window manager frames the window after it shows; the frame is known by the time it
    // activates the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followNewFrame();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A frame the window manager changes later (a maximise that drops the borders) moves the
    // window inside it: Qt reads the new frame then, with no resize.
    followNewFrame();
}

void MainWindow::followNewFrame()
{
    // The resize rules count from the outer size, which a new frame changes with no resize.
    if (isVisible() && frameGeometry().size() != laidOutFor_)
        followOuterSize();
}

void MainWindow::followOuterSize()
{
    laidOutFor_ = frameGeometry().size();
    runHandler([this] { MDIForm_Resize(); });
    findBar->place();
    emit sizeChanged();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (openMaximized_)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Typing goes to the search box from the start, once the panes shown with the window have
    // taken the focus for themselves.
    QTimer::singleShot(0, this, [this] { picLeft->txtKey->setFocus(Qt::OtherFocusReason); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    skipFailing([this] { rememberMainWindowPlacement(this); });
    // Unload: the closing screen takes over, and the panes close with this window.
    runHandler([] { forms().show(formNames::frmNagScreen2); });
    event->accept();
}

}  // namespace seerlex
