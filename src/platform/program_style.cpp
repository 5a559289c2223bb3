#include "program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <optional>

namespace seerlex {

namespace {

// A standard icon of a style, asked of that style the first time it is needed.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option, const QWidget* widget)
        : style_(style), which_(which), widget_(widget)
    {
        // Qt's styles read no more than the plain option's fields (direction, palette) here.
        if (option)
            option_ = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // QIcon hands an engine sizes in device pixels, while its own calls take device independent
    // ones and apply the ratio again: the pixmaps are asked for at the ratio they were asked at.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(QSizeF(size / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString iconName() override { return icon().name(); }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addFile(fileName, size, mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    QIcon& icon()
    {
        if (!icon_) {
            // No style is left to ask once the application is gone.
            const QStyle* style = style_ ? style_.data() : qApp ? QApplication::style() : nullptr;
            icon_ = style ? style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_) : QIcon();
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        return QIcon(new DeferredIcon(baseStyle(), which, option, widget));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The menu bar holds the keyboard only while it is in keyboard mode; its current title
        // is then the one Enter or Down opens.
        if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken)
            && qobject_cast<const QMenuBar*>(widget) && widget->hasFocus()) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem marked = *item;
                marked.state |= State_Sunken;
                QProxyStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void useProgramStyle()
{
    // The same style the application would use (the desktop's, or the one asked for with
    // -style), made anew behind the proxy; the application deletes the one it replaces.
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

}  // namespace seerlex
