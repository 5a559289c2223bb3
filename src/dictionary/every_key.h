#pragma once

#include "keyword_list.h"

#include <QString>

#include <optional>

namespace seerlex {

class Recordset;

// Every Key of the table open in rs, in table order; a Key that is no text (NULL, binary)
// makes no item.
Utf8Texts everyKey(Recordset& rs);

// Every Key of the dictionary at path.
Utf8Texts readEveryKey(const QString& path);

// The keys of the dictionary read ahead on a worker thread, while the main window is made, so
// that the window's load does not wait for SQLite. They are taken once, and only while the file
// at path is still the one they were read from; otherwise the caller reads the file itself.
// Both run on the GUI thread. A read that failed fails where the keys are taken.
void startReadingKeysAhead(const QString& path);
std::optional<Utf8Texts> takeKeysReadAhead(const QString& path);

}  // namespace seerlex
