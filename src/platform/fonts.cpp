#include "fonts.h"

#include <QLabel>
#include <QVariant>

#include <fontconfig/fontconfig.h>

namespace seerlex {

QFont verdana(qreal points, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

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
            label->resize(std::max(designed.width(), label->sizeHint().width()), designed.height());
    }
}

std::jthread readFontConfigurationAhead()
{
    // Qt asks fontconfig for the same configuration and finds it loaded.
    return std::jthread([] { FcInit(); });
}

}  // namespace seerlex
