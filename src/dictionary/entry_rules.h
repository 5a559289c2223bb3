#pragma once

#include <QByteArrayView>
#include <QString>

namespace seerlex {

// What a dictionary entry may hold. An entry that comes from outside (an update file) must keep
// to these rules whole; the program shows no page whose address breaks them.

inline constexpr int kMaxKeyCharacters = 255;
inline constexpr int kMaxLinkBytes = 2048;

// Whether a Link is a page the program may show: an absolute http or https address with a host.
bool isWebLink(const QString& link);

// What is wrong with an entry's Key or Link as its file holds them (UTF-8), or nothing: an empty
// value, bytes that are no UTF-8, a control character (a tab, a line break, NUL), a Key longer
// than kMaxKeyCharacters, a Link longer than kMaxLinkBytes or no web address.
QString entryProblem(QByteArrayView key, QByteArrayView link);

}  // namespace seerlex
