#include "app.h"

#include "closing_screen.h"
#include "main_window.h"

#include "platform/forms.h"
#include "update/progress_window.h"
#include "web/definition_pane.h"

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
        return pane;
    });
    forms().define(QStringLiteral("frmNagScreen2"), [] { return new ClosingScreen; });
    forms().define(QStringLiteral("frmPB"), [] { return new ProgressWindow(mainWindow()); });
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
    forms().show(QStringLiteral("frmMain"));
    if (forms().empty())
        return forms().exitStatus();
    return QApplication::exec();
}

}  // namespace seerlex
