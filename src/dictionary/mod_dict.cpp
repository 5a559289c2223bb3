#include "mod_dict.h"

namespace seerlex {

QString StripWildcards(const QString& term)
{
    QString result = term;
    result.remove(u'*');
    return result;
}

KeyMatcher::KeyMatcher(SearchMode mode, const QString& boxText)
    : mode_(mode)
    , term_(mode == SearchMode::Exact ? trimSpaces(boxText).toLower() : StripWildcards(boxText.toLower()))
{
}

bool KeyMatcher::matches(const QString& key) const
{
    if (mode_ == SearchMode::Exact)
        return QStringView(key).left(term_.size()).toString().toLower() == term_;
    return !key.isEmpty() && key.toLower().contains(term_);
}

bool sameTerm(const QString& key, const QString& term) { return key.toLower() == term.toLower(); }

}  // namespace seerlex
