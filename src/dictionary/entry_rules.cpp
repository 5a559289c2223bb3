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

// A character no one types into a search box and no line of the dictionary's source can hold:
// a line break or tab in a Key would break a row of the list and a line of `seerlex-dict dump`.
bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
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
    if (holdsControlCharacter(*keyText))
        return QStringLiteral("its Key holds a control character");
    if (keyText->toUcs4().size() > kMaxKeyCharacters)
        return QStringLiteral("its Key is longer than %1 characters").arg(kMaxKeyCharacters);
    if (link.size() > kMaxLinkBytes)
        return QStringLiteral("its Link is longer than %1 bytes").arg(kMaxLinkBytes);
    const auto linkText = utf8Text(link);
    if (!linkText)
        return QStringLiteral("its Link is not valid UTF-8 text");
    if (holdsControlCharacter(*linkText))
        return QStringLiteral("its Link holds a control character");
    if (!isWebLink(*linkText))
        return QStringLiteral("its Link is not an http or https address");
    return {};
}

}  // namespace seerlex
