#pragma once

#include "dictionary/dictionary_file.h"

#include <QString>

#include <vector>

namespace seerlex {

// The dictionary's text source: one entry a line, "Key<TAB>Link", UTF-8, each line ended by
// a line feed. Nothing else, so that building and dumping give the same bytes back.
// A malformed line is an Error that names the file and the line.
std::vector<Entry> readSource(const QString& path);
// The source text of the entries; an entry that would not read back as itself is an Error.
QByteArray formatSource(const std::vector<Entry>& entries);

}  // namespace seerlex
