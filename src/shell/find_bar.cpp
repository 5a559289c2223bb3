#include "find_bar.h"

#include "platform/forms.h"
#include "platform/handlers.h"
#include "product/form_names.h"
#include "web/navigation_toolbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace seerlex {

FindBar::FindBar(QWidget* area) : QLineEdit(area)
{
    setObjectName(QStringLiteral("txtFind"));
    setPlaceholderText(QStringLiteral("Find in page"));
    setFixedWidth(220);
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("lblFound"));
    found_->setForegroundRole(QPalette::PlaceholderText);
    found_->hide();
    hide();
    // A pane that shows, moves or changes size under the open box would have its title bar
    // covered: the box is placed anew each time. The panes join the area's viewport later.
    if (auto* mdi = qobject_cast<QMdiArea*>(area))
        mdi->viewport()->installEventFilter(this);
    connect(this, &QLineEdit::textEdited, this, guarded([this](const QString&) { find(false); }));
}

void FindBar::find(bool backward)
{
    // What the last find said stays until the page answers this one.
    const int asked = ++finds_;
    findInDefinitionPane(text(), backward, [self = QPointer<FindBar>(this), asked](int active, int matches) {
        if (self && asked == self->finds_)
            self->showFound(active, matches);
    });
}

void FindBar::forgetFound()
{
    ++finds_;
    showFound(0, -1);
}

void FindBar::showFound(int active, int matches)
{
    // Nothing is said for an empty box, nor of a page forgotten (matches < 0).
    const QString said = text().isEmpty() || matches < 0 ? QString()
                         : matches == 0                  ? QStringLiteral("No matches")
                                                         : QStringLiteral("%1 of %2").arg(active).arg(matches);
    found_->setText(said);
    found_->setVisible(!said.isEmpty());
    setAccessibleDescription(said);
    // The typing stops short of the count, which sits at the box's end, before its clear button.
    const int width = said.isEmpty() ? 0 : found_->sizeHint().width();
    const QRect inside = contentsRect();
    const auto* clearButton = findChild<QToolButton*>();
    const int end = clearButton ? clearButton->geometry().left() : inside.right() - 2;
    found_->setGeometry(end - width, inside.top(), width, inside.height());
    setTextMargins(0, 0, width, 0);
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
        runHandler([&] { find(event->modifiers() & Qt::ShiftModifier); });
        return;
    case Qt::Key_Escape:
        // Hidden, the box would hand the focus on to whatever follows it in the Tab order.
        if (cameFrom_ && cameFrom_->isVisible())
            cameFrom_->setFocus(Qt::OtherFocusReason);
        hide();
        forgetFound();
        if (forms().isLoaded(formNames::frmMain))
            runHandler([] { findInDefinitionPane(QString(), false); });
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

}  // namespace seerlex
