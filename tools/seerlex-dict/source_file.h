#pragma once

#include "dictionary/dictionary_file.h"

#include <QString>

#include <vector>

namespace seerlex {

// The dictionary's text source: one entry a line, "Key<TAB>Link", UTF-8, each line ended by
// a line feed. Nothing else, so that building and dumping give the same bytes back.
std::vector<Entry> readSource(const QString& path);
QByteArray formatSource(const std::vector<Entry>& entries);

}  // namespace seerlex
