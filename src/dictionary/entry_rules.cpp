#include "entry_rules.h"

#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace seerlex {

namespace {

// The text, or nothing when the bytes are not valid UTF-8.
std::optional<QString> utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The kind of character in the text that no one types into a search box and no line of the
// dictionary's source can hold, or nothing: a line break or tab in a Key would break a row of the
// list and a line of `seerlex-dict dump`, and a character that reorders the text after it shows
// one word as another.
QString unfitCharacter(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F)  // printable ASCII, nearly every character of a file
            continue;
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control)
            return QStringLiteral("a control character");
        if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            return QStringLiteral("a line break");
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            return QStringLiteral("a character that reorders the text");
    }
    return {};
}

}  // namespace

bool isWebLink(const QString& link)
{
    const QUrl url(link);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

QString entryProblem(QByteArrayView key, QByteArrayView link)
{
    if (key.isEmpty())
        return QStringLiteral("its Key is empty");
    if (link.isEmpty())
        return QStringLiteral("its Link is empty");
    const auto keyText = utf8Text(key);
    if (!keyText)
        return QStringLiteral("its Key is not valid UTF-8 text");
    // Decoding drops a byte order mark at the start, as storing the text does: a Key of that
    // mark alone would be stored empty.
    if (keyText->isEmpty())
        return QStringLiteral("its Key is empty");
    if (const QString unfit = unfitCharacter(*keyText); !unfit.isEmpty())
        return QStringLiteral("its Key holds ") + unfit;
    // The search and the display take the box's text without its spaces at either end: such a
    // Key could be shown as another's, or not at all.
    if (keyText->startsWith(u' ') || keyText->endsWith(u' '))
        return QStringLiteral("its Key begins or ends with a space");
    // A text has at least as many UTF-16 units as characters.
    if (keyText->size() > kMaxKeyCharacters && keyText->toUcs4().size() > kMaxKeyCharacters)
        return QStringLiteral("its Key is longer than %1 characters").arg(kMaxKeyCharacters);
    if (link.size() > kMaxLinkBytes)
        return QStringLiteral("its Link is longer than %1 bytes").arg(kMaxLinkBytes);
    const auto linkText = utf8Text(link);
    if (!linkText)
        return QStringLiteral("its Link is not valid UTF-8 text");
    if (linkText->isEmpty())
        return QStringLiteral("its Link is empty");
    if (const QString unfit = unfitCharacter(*linkText); !unfit.isEmpty())
        return QStringLiteral("its Link holds ") + unfit;
    if (!isWebLink(*linkText))
        return QStringLiteral("its Link is not an http or https address");
    return {};
}

}  // namespace seerlex
