#pragma once

#include <QLabel>

namespace seerlex {

// A label that acts as a link: hand cursor, reachable with Tab and marked while it has the focus,
// activated by a click, Enter or Space. Link-styled labels are underlined, whatever font is set
// on them later; banners keep their own look.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    enum class Style { Underlined, Plain };
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr, Style style = Style::Underlined);

    void setText(const QString& text);
    // Draws the text in `text` and, when `background` is given, fills the label with it.
    void setColours(const QColor& text, const QColor& background = QColor());

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void underlineIfLink();

    Style style_;
};

}  // namespace seerlex
