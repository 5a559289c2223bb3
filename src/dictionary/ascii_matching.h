#pragma once

// The search rules for a term in ASCII, over keys in UTF-8, without Qt: the maintainer's tool
// answers its searches with these before it loads Qt, and KeyMatcher tests keys with them where
// SQLite holds them. Where the rules for ASCII cannot decide, the answer says so, and the key
// goes through KeyMatcher's Unicode rules.

#include <optional>
#include <string>
#include <string_view>

namespace seerlex::ascii {

enum class Answer { No, Yes, AskUnicode };

// The term KeyMatcher makes of a box text that is ASCII (Exact: trimmed of spaces, lower-cased;
// WildCard: lower-cased, every "*" removed); nothing for a box text that is not ASCII.
std::optional<std::string> searchTerm(bool wildcard, std::string_view box);

// Exact: the key begins with the term.
Answer keyBegins(std::string_view key, std::string_view term);
// WildCard: the key holds the pattern; an empty pattern is held by every non-empty key.
Answer keyHolds(std::string_view key, std::string_view pattern);

}  // namespace seerlex::ascii
