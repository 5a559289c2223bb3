#include "link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScopeGuard>
#include <QPainter>

namespace seerlex {

namespace {

// A label that takes the focus lays its text out as a whole document, for links inside rich text,
// from the moment its text is set or it is polished; this plain line needs none, and a document
// for each label costs the window about a millisecond as it comes up.
template <typename Step>
auto withoutFocus(QLabel& label, Step step)
{
    const Qt::FocusPolicy policy = label.focusPolicy();
    label.setFocusPolicy(Qt::NoFocus);
    const auto restore = qScopeGuard([&] { label.setFocusPolicy(policy); });
    return step();
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent, Style style) : QLabel(parent), style_(style)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    underlineIfLink();
}

void LinkLabel::setText(const QString& text)
{
    withoutFocus(*this, [&] { QLabel::setText(text); });
}

bool LinkLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        return withoutFocus(*this, [&] { return QLabel::event(event); });
    return QLabel::event(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event)
{
    // Not QLabel's, which makes the document on the first focus: the focus is drawn here.
    QFrame::focusInEvent(event);
}

void LinkLabel::setColours(const QColor& text, const QColor& background)
{
    // In the palette, with the roles fixed, since a toolbar's child would otherwise take the
    // toolbar's button colours. Not a style sheet: the first one has Qt parse it and style every
    // widget under it through it, about 2 ms of processor time before the main window shows.
    QPalette colours = palette();
    setForegroundRole(QPalette::WindowText);
    colours.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Window);
        colours.setColor(QPalette::Window, background);
    }
    setPalette(colours);
}

void LinkLabel::underlineIfLink()
{
    if (style_ != Style::Underlined || font().underline())
        return;
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void LinkLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        underlineIfLink();
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // A label draws no focus of its own: without this, the keyboard's place would not show. The
    // frame is drawn in the text's colour, which stands out from the label's own background where
    // the style's focus colour may not (white on red).
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace seerlex
