#include "scrambler.h"

namespace seerlex {

namespace {
QString shifted(const QString& text, int by)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const int code = (c.unicode() > 0xFF ? int(u'?') : int(c.unicode())) + by;
        if (code >= 0 && code <= 0xFF)
            result += QChar(code);
    }
    return result;
}
}  // namespace

QString ScrambleText(const QString& text) { return shifted(text, 85); }
QString UnscrambleText(const QString& text) { return shifted(text, -85); }

}  // namespace seerlex
