#include "toolbar_glyphs.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace seerlex {

namespace {

// Each glyph on a 24 by 24 grid.
QPainterPath glyphPath(ToolbarGlyph glyph)
{
    QPainterPath path;
    const auto arrow = [&path](qreal from, qreal to) {
        const qreal head = to + (from > to ? 6 : -6);
        path.moveTo(from, 12);
        path.lineTo(to, 12);
        path.moveTo(head, 6);
        path.lineTo(to, 12);
        path.lineTo(head, 18);
    };
    switch (glyph) {
    case ToolbarGlyph::Back:
        arrow(19, 5);
        break;
    case ToolbarGlyph::Forward:
        arrow(5, 19);
        break;
    case ToolbarGlyph::Stop:
        path.moveTo(7, 7);
        path.lineTo(17, 17);
        path.moveTo(17, 7);
        path.lineTo(7, 17);
        break;
    case ToolbarGlyph::Refresh:
        // Most of a circle, an arrow head where it opens at the upper right: turning clockwise.
        path.arcMoveTo(5, 5, 14, 14, 45);
        path.arcTo(5, 5, 14, 14, 45, 285);
        path.moveTo(16.95, 3.05);
        path.lineTo(16.95, 7.05);
        path.lineTo(12.95, 7.05);
        break;
    case ToolbarGlyph::Home:
        path.moveTo(4, 12);
        path.lineTo(12, 4.5);
        path.lineTo(20, 12);
        path.moveTo(7, 10);
        path.lineTo(7, 19.5);
        path.lineTo(17, 19.5);
        path.lineTo(17, 10);
        path.moveTo(10.5, 19.5);
        path.lineTo(10.5, 14);
        path.lineTo(13.5, 14);
        path.lineTo(13.5, 19.5);
        break;
    case ToolbarGlyph::Search:
        path.addEllipse(QPointF(10, 10), 5.5, 5.5);
        path.moveTo(14, 14);
        path.lineTo(19.5, 19.5);
        break;
    }
    return path;
}

class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(ToolbarGlyph glyph) : glyph_(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        const qreal side = qMin(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->scale(side / 24, side / 24);
        painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(glyphPath(glyph_));
        painter->restore();
    }

    // Asked for at the device's pixel size, so a glyph is drawn sharp on a high-DPI screen.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphEngine(glyph_); }

private:
    ToolbarGlyph glyph_;
};

}  // namespace

QIcon toolbarGlyph(ToolbarGlyph glyph) { return QIcon(new GlyphEngine(glyph)); }

}  // namespace seerlex
