#include "ascii_matching.h"

#include <algorithm>

namespace seerlex::ascii {

namespace {
bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }
}  // namespace

std::optional<std::string> searchTerm(bool wildcard, std::string_view box)
{
    if (!std::all_of(box.begin(), box.end(), isAscii))
        return std::nullopt;
    if (!wildcard) {
        const auto first = box.find_first_not_of(' ');
        box = first == std::string_view::npos ? std::string_view() : box.substr(first, box.find_last_not_of(' ') - first + 1);
    }
    std::string term;
    for (const char c : box) {
        if (!wildcard || c != '*')
            term += lower(c);
    }
    return term;
}

// While both are ASCII, a key's bytes are its UTF-16 code units one for one, and comparing
// without regard to case is lower-casing then comparing. A difference in the ASCII bytes before
// any other decides: lower-casing what follows cannot undo it.
Answer keyBegins(std::string_view key, std::string_view term)
{
    for (std::size_t i = 0; i < term.size(); ++i) {
        if (i == key.size())
            return Answer::No;
        if (!isAscii(key[i]))
            return Answer::AskUnicode;
        if (lower(key[i]) != term[i])
            return Answer::No;
    }
    return Answer::Yes;
}

// A character that is not ASCII may lower-case to ASCII (the Kelvin sign to "k"), so any such
// key is left to the Unicode rules.
Answer keyHolds(std::string_view key, std::string_view pattern)
{
    if (key.empty())
        return Answer::No;
    if (!std::all_of(key.begin(), key.end(), isAscii))
        return Answer::AskUnicode;
    const auto found = std::search(key.begin(), key.end(), pattern.begin(), pattern.end(),
                                   [](char k, char p) { return lower(k) == p; });
    return found != key.end() ? Answer::Yes : Answer::No;
}

}  // namespace seerlex::ascii
