#include "fonts.h"

#include "worker_core.h"

#include <QLabel>
#include <QTextDocument>
#include <QVariant>

#include <fontconfig/fontconfig.h>

namespace seerlex {

QFont verdana(qreal points, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return withoutShaping(f);
}

QFont withoutShaping(QFont font)
{
    // Kerning pairs and ligatures are all that shaping adds to Latin text in these windows,
    // and it was about half the cost of laying out their first text. Scripts that need shaping
    // still get it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

namespace {

// The size a one-line label's text takes: what its size hint gives, measured once. The hint
// lays the text out three times over (for its size, its minimum and a single line), which for
// the main window's labels came to about a millisecond before it first shows.
QSize lineSize(QLabel* label)
{
    label->ensurePolished();
    const bool plain = label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    if (!plain || label->margin() != 0 || label->indent() > 0 || label->frameWidth() != 0)
        return label->sizeHint();
    // A label with a buddy shows its mnemonic's ampersand as an underline.
    const int flags = label->buddy() && label->text().contains(u'&') ? Qt::TextShowMnemonic : 0;
    const QMargins margins = label->contentsMargins();
    return label->fontMetrics().size(flags, label->text()).grownBy(margins);
}

}  // namespace

void fitLabelsToText(QWidget* root)
{
    // The size a label was drawn with, so that fitting it again in another font starts from there.
    static const char* const kDesigned = "seerlexDesignedSize";
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        if (!label->property(kDesigned).isValid())
            label->setProperty(kDesigned, label->size());
        const QSize designed = label->property(kDesigned).toSize();
        if (label->wordWrap())
            label->resize(designed.width(), std::max(designed.height(), label->heightForWidth(designed.width())));
        else
            // As high as a line too: the labels were drawn 13 pixels high, which DejaVu Sans
            // fills exactly at 96 dpi, where a font with taller lines (Nimbus Sans takes 16)
            // lost the bottoms of its descenders.
            label->resize(designed.expandedTo(lineSize(label)));
    }
}

std::jthread readFontConfigurationAhead()
{
    // Qt asks fontconfig for the same configuration and finds it loaded.
    return std::jthread(offThisCore([] { FcInit(); }));
}

}  // namespace seerlex
