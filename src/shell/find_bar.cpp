#include "find_bar.h"

#include "platform/forms.h"
#include "platform/handlers.h"
#include "product/form_names.h"
#include "web/navigation_toolbar.h"

#include <QApplication>
#include <QKeyEvent>

namespace seerlex {

FindBar::FindBar(QWidget* area) : QLineEdit(area)
{
    setObjectName(QStringLiteral("txtFind"));
    setPlaceholderText(QStringLiteral("Find in page"));
    setFixedWidth(220);
    hide();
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
    if (QWidget* area = parentWidget())
        move(area->width() - width() - 24, 4);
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
