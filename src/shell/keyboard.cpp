#include "keyboard.h"

#include "find_bar.h"
#include "main_window.h"

#include "dictionary/search_panel.h"
#include "platform/handlers.h"
#include "platform/web_view.h"
#include "web/navigation_toolbar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

#include <functional>

namespace seerlex {

namespace {

void onKeys(MainWindow* mdi, const QList<QKeySequence>& keys, std::function<void()> command)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, mdi);
        QObject::connect(shortcut, &QShortcut::activated, mdi, guarded(command));
    }
}

// Esc is the toolbar's Stop while a page loads; with the keyboard in the web search window's page,
// it stops that page. Otherwise, with the keyboard in a page, Esc is the page's own: its dialogs,
// menus and viewers close with it.
class EscStopsTheLoadOrGoesToThePage : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        for (auto* w = qobject_cast<QWidget*>(watched); w; w = w->parentWidget()) {
            if (auto* view = qobject_cast<WebView*>(w)) {
                // The definition pane's load is stopped by the shortcut, the toolbar's Stop; another
                // page's (the web search window's) by its own view, not the pane's behind it.
                if (view->Busy() && view->objectName() == QLatin1String("WB"))
                    return false;
                if (view->Busy())
                    runHandler([view] { view->Stop(); });
                event->accept();  // the page gets the key, not the shortcut
                return true;
            }
        }
        return false;
    }
};

void setUpToolbarKeys(QToolBar* TB)
{
    static const struct {
        const char* key;
        QKeySequence shortcut;
    } keys[] = {
        {"Back", QKeySequence(Qt::ALT | Qt::Key_Left)},
        {"Forward", QKeySequence(Qt::ALT | Qt::Key_Right)},
        {"Stop", QKeySequence(Qt::Key_Escape)},
        {"Refresh", QKeySequence(Qt::Key_F5)},
        {"Home", QKeySequence(Qt::ALT | Qt::Key_Home)},
        // Search, as on the desktops where it began; no text box takes the key.
        {"Search", QKeySequence(Qt::Key_F3)},
    };
    for (QAction* button : TB->actions()) {
        for (const auto& k : keys) {
            if (button->objectName() == QLatin1String(k.key)) {
                button->setShortcut(k.shortcut);
                button->setToolTip(QStringLiteral("%1 (%2)").arg(button->objectName(),
                                                                 k.shortcut.toString(QKeySequence::NativeText)));
            }
        }
    }
}

}  // namespace

void setUpKeyboard(MainWindow* mdi)
{
    SearchPanel* panel = mdi->search();

    // One key for two captions: the button the user is nearer to runs, instead of Qt only moving
    // the focus between them.
    panel->cmdDisplay->setShortcut(QKeySequence());
    mdi->cmdDonate->setShortcut(QKeySequence());
    onKeys(mdi, {QKeySequence(Qt::ALT | Qt::Key_D)}, [mdi, panel] {
        const bool inPanel = panel->isAncestorOf(QApplication::focusWidget());
        (inPanel ? panel->cmdDisplay : mdi->cmdDonate)->click();
    });

    // Enter presses the button the keyboard is on, as Space does (Qt leaves it to dialogs).
    for (QPushButton* button : mdi->findChildren<QPushButton*>())
        button->setAutoDefault(true);

    setUpToolbarKeys(mdi->TB);
    qApp->installEventFilter(new EscStopsTheLoadOrGoesToThePage(mdi));
    mdi->mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    onKeys(mdi, {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F6)}, [panel] {
        panel->txtKey->setFocus(Qt::ShortcutFocusReason);
        panel->txtKey->selectAll();
    });
    onKeys(mdi, {QKeySequence::Find}, [mdi] { mdi->findBar->open(); });
    // F10 opens the menus, as in the desktops' own programs; from there the arrow keys go on.
    onKeys(mdi, {QKeySequence(Qt::Key_F10)}, [mdi] { mdi->menuBar()->setActiveAction(mdi->mnuFile->menuAction()); });
    onKeys(mdi, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           [] { zoomDefinitionPane(+1); });
    onKeys(mdi, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [] { zoomDefinitionPane(-1); });
    onKeys(mdi, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [] { zoomDefinitionPane(0); });
}

}  // namespace seerlex
