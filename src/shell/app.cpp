#include "app.h"

#include "closing_screen.h"
#include "find_bar.h"
#include "main_window.h"
#include "mod_help.h"
#include "program_icon_pixels.h"
#include "startup.h"

#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/handlers.h"
#include "platform/web_view.h"
#include "platform/program_style.h"
#include "platform/services.h"
#include "platform/session_bus.h"
#include "product/form_names.h"
#include "product/sites.h"
#include "update/progress_window.h"
#include "web/definition_pane.h"
#include "web/web_search_window.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace seerlex {

namespace {
MainWindow& mainWindow() { return forms().form<MainWindow>(formNames::MDI); }

QtMessageHandler qtMessages = nullptr;

// While the application object connects to the display, the one fatal error Qt can raise is that
// it reached none. Qt would abort, advising a reinstall; its warnings before say what failed.
void endWhereNoDisplayIsReached(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        qtMessages(type, context, message);
        return;
    }
    std::fputs("seerlex: no display to open the window on\n", stderr);
    std::_Exit(1);
}

// A pane is fitted to the main window whenever the main window's size changes, not only its own,
// and when it is restored from its minimised bar, which its size may not change.
void followMainWindow(WebPane* pane, QMdiSubWindow* frame)
{
    const auto fit = [pane] { runHandler([pane] { pane->Form_Resize(); }); };
    QObject::connect(&mainWindow(), &MainWindow::sizeChanged, pane, fit);
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, pane, [fit](Qt::WindowStates before, Qt::WindowStates now) {
        if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
            fit();
    });
}
}  // namespace

QIcon programIcon()
{
    QIcon icon;
    // Every size is sent to the display with each window; the desktop's own larger sizes come
    // from the installed icon theme (the sizes are chosen in CMakeLists.txt).
    for (const IconPixels& pixels : programIconPixels()) {
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void defineForms()
{
    services().applicationTitle = kAppTitle;
    forms().define(
        formNames::MDI, [] { return new MainWindow; },
        [](QWidget* form) { static_cast<MainWindow*>(form)->MDIForm_Load(); });
    forms().define(
        formNames::frmMain,
        [] {
            MainWindow& mdi = mainWindow();
            // Made inside the main window, as its frame is, so that its text is laid out once
            // before the window first shows, in the font it shows in.
            auto* pane = new DefinitionPane(mdi, &mdi);
            followMainWindow(pane, mdi.addPane(pane));
            // What the find box says of a page no longer holds once another page is there.
            QObject::connect(pane->WB, &WebView::DocumentComplete, mdi.findBar, [bar = mdi.findBar](bool topLevel) {
                if (topLevel)
                    bar->forgetFound();
            });
            return pane;
        },
        // A failing load is reported and the pane stays, usable for the next navigation.
        [](QWidget* form) { runHandler([form] { static_cast<DefinitionPane*>(form)->Form_Load(); }); });
    forms().define(
        formNames::frmBrowser,
        [] {
            MainWindow& mdi = mainWindow();
            auto* window = new WebSearchWindow(mdi, &mdi);
            followMainWindow(window, mdi.addPane(window));
            QObject::connect(window, &WebSearchWindow::homePageRequested, window, guarded([] { OpenHomePage(); }));
            return window;
        },
        // The load skips its own failing steps.
        [](QWidget* form) { static_cast<WebSearchWindow*>(form)->Form_Load(); });
    forms().define(formNames::frmNagScreen2, [] { return new ClosingScreen; });
    forms().define(
        formNames::frmStartup, [] { return new StartupForm; },
        [](QWidget* form) { static_cast<StartupForm*>(form)->Form_Load(); });
    forms().define(formNames::frmPB, [] { return new ProgressWindow(&mainWindow()); });
}

void CloseAllForms(int exitStatus) { forms().closeAll(exitStatus); }

int runSeerlex(int argc, char** argv)
{
    skipSessionBusSearchWhereThereIsNone();  // first: it changes the environment
    std::jthread fonts = readFontConfigurationAhead();
    qtMessages = qInstallMessageHandler(endWhereNoDisplayIsReached);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    const std::jthread sessionBus = connectToSessionBusAhead();
    QApplication::setApplicationName(QStringLiteral("seerlex"));
    useProgramStyle();
    QApplication::setWindowIcon(programIcon());
    // Wayland desktops find the icon through the desktop entry of this name (the AppStream id).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.seerlex.Seerlex"));
    // The menu bar stays in the main window on every desktop, where its keys work as everywhere
    // else; asking the session bus for a desktop-wide menu bar costs a round trip at start-up.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The program ends when its last form is unloaded, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&forms(), &Forms::allUnloaded, &app, [](int status) { QCoreApplication::exit(status); });

    defineForms();
    fonts.join();  // the start-up lays out the first text
    forms().get(formNames::frmStartup);
    if (forms().empty())
        return forms().exitStatus();
    return QApplication::exec();
}

}  // namespace seerlex
