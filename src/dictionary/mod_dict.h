#pragma once

#include "platform/trim_spaces.h"

#include <QString>

#include <optional>
#include <string>

namespace seerlex {

// Term preparation and matching: plain text functions, no window and no database, shared by
// the search commands and the maintainer's tool. Lower-casing follows Unicode.

// The term with every "*" removed ('*ura*' gives 'ura'; a lone "*" gives the empty text).
QString StripWildcards(const QString& term);

enum class SearchMode { Exact, WildCard };

// Decides which keys a dictionary search lists for the text of the search box.
class KeyMatcher {
public:
    KeyMatcher(SearchMode mode, const QString& boxText);

    // Exact: the key begins with the term (trimmed of spaces, lower-cased).
    // WildCard: the pattern (lower-cased, untrimmed, asterisks removed) occurs in the key;
    // an empty pattern matches every non-empty key.
    bool matches(const QString& key) const;
    // The same for a key in UTF-8, looked at where it lies: no Qt string is made of an ASCII key.
    bool matches(QByteArrayView utf8Key) const;

    // The search term or the wildcard pattern.
    const QString& term() const { return term_; }

private:
    SearchMode mode_;
    QString term_;
    std::optional<std::string> asciiTerm_;  // the term, when it is ASCII
};

// Whole-term comparison of the entry display: equal once both are lower-cased, nothing trimmed.
bool sameTerm(const QString& key, const QString& term);

}  // namespace seerlex
