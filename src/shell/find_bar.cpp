#include "find_bar.h"

#include "platform/forms.h"
#include "platform/handlers.h"
#include "product/form_names.h"
#include "web/navigation_toolbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace seerlex {

FindBar::FindBar(QWidget* area) : QLineEdit(area)
{
    setObjectName(QStringLiteral("txtFind"));
    setPlaceholderText(QStringLiteral("Find in page"));
    setFixedWidth(220);
    hide();
    // A pane that shows, moves or changes size under the open box would have its title bar
    // covered: the box is placed anew each time. The panes join the area's viewport later.
    if (auto* mdi = qobject_cast<QMdiArea*>(area))
        mdi->viewport()->installEventFilter(this);
    connect(this, &QLineEdit::textEdited, this, guarded([](const QString& text) { findInDefinitionPane(text, false); }));
}

void FindBar::open()
{
    // The clear button's picture comes from the icon theme, whose first look-up reads the
    // theme's index: the box, hidden until asked for, gets the button then, not at start-up.
    setClearButtonEnabled(true);
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != this)
        cameFrom_ = focus;
    place();
    show();
    raise();
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

void FindBar::place()
{
    auto* area = qobject_cast<QMdiArea*>(parentWidget());
    if (!area)
        return;
    // In a narrow window the box keeps its start, where the typing shows, in sight.
    QRect box(std::max(0, area->width() - width() - 24), 4, width(), height());
    // Over a pane's title bar the box would hide its buttons: it goes below the title bar.
    for (const QMdiSubWindow* pane : area->subWindowList()) {
        if (!pane->isVisible() || pane->isMaximized() || !pane->widget() || !pane->widget()->isVisible())
            continue;
        const QPoint frameTop = pane->mapTo(area, QPoint(0, 0));
        const int contentsTop = pane->widget()->mapTo(area, QPoint(0, 0)).y();
        if (QRect(frameTop.x(), frameTop.y(), pane->width(), contentsTop - frameTop.y()).intersects(box))
            box.moveTop(contentsTop + 4);
    }
    move(box.topLeft());
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (auto* pane = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
            pane->installEventFilter(this);
    } else if (isVisible() && qobject_cast<QMdiSubWindow*>(watched)) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            place();
            break;
        default:
            break;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

bool FindBar::event(QEvent* event)
{
    // Esc closes the box before it can stop the page, which is what it means elsewhere.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        runHandler([&] { findInDefinitionPane(text(), event->modifiers() & Qt::ShiftModifier); });
        return;
    case Qt::Key_Escape:
        // Hidden, the box would hand the focus on to whatever follows it in the Tab order.
        if (cameFrom_ && cameFrom_->isVisible())
            cameFrom_->setFocus(Qt::OtherFocusReason);
        hide();
        if (forms().isLoaded(formNames::frmMain))
            runHandler([] { findInDefinitionPane(QString(), false); });
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

}  // namespace seerlex
