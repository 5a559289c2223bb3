#include "app.h"

#include "closing_screen.h"
#include "main_window.h"

#include "platform/forms.h"
#include "platform/handlers.h"
#include "web/definition_pane.h"
#include "web/online_check.h"

#include <QApplication>
#include <QMdiArea>

namespace seerlex {

namespace {
MainWindow* mainWindow() { return static_cast<MainWindow*>(forms().get(QStringLiteral("MDI"))); }
}  // namespace

void defineForms()
{
    forms().define(QStringLiteral("MDI"), [] {
        auto* mdi = new MainWindow;
        mdi->MDIForm_Load();
        return mdi;
    });
    forms().define(QStringLiteral("frmMain"), [] {
        MainWindow* mdi = mainWindow();
        auto* pane = new DefinitionPane;
        mdi->client()->addSubWindow(pane);
        // A failing load is reported and the pane stays, usable for the next navigation.
        runHandler([pane] { pane->Form_Load(); });
        return pane;
    });
    forms().define(QStringLiteral("frmNagScreen2"), [] { return new ClosingScreen; });
}

void CloseAllForms(int exitStatus) { forms().closeAll(exitStatus); }

int runSeerlex(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("seerlex"));
    // The program ends when its last form is unloaded, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&forms(), &Forms::allUnloaded, &app, [](int status) { QCoreApplication::exit(status); });

    defineForms();
    CheckOnline();
    forms().show(QStringLiteral("frmMain"));
    if (forms().empty())
        return forms().exitStatus();
    return QApplication::exec();
}

}  // namespace seerlex
