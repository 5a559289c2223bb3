#include "mod_dict.h"

#include <algorithm>

namespace seerlex {

QString StripWildcards(const QString& term)
{
    QString result = term;
    result.remove(u'*');
    return result;
}

namespace {
bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}
}  // namespace

KeyMatcher::KeyMatcher(SearchMode mode, const QString& boxText)
    : mode_(mode)
    , term_(mode == SearchMode::Exact ? trimSpaces(boxText).toLower() : StripWildcards(boxText.toLower()))
    , asciiTerm_(isAscii(term_))
{
}

// The rule is lower-casing, then comparing. Where term and key are ASCII, comparing without
// regard to case gives the same answer without a lower-cased copy of every key. Elsewhere it
// need not: lower-casing may change a text's length, and case folding equates letters that
// lower-casing keeps apart (the long s and s).
bool KeyMatcher::matches(const QString& key) const
{
    if (mode_ == SearchMode::Exact) {
        const QStringView prefix = QStringView(key).left(term_.size());
        if (asciiTerm_ && isAscii(prefix))
            return prefix.compare(term_, Qt::CaseInsensitive) == 0;
        return prefix.toString().toLower() == term_;
    }
    if (key.isEmpty())
        return false;
    if (asciiTerm_ && isAscii(key))
        return QStringView(key).contains(term_, Qt::CaseInsensitive);
    return key.toLower().contains(term_);
}

bool sameTerm(const QString& key, const QString& term) { return key.toLower() == term.toLower(); }

}  // namespace seerlex
