#pragma once

#include "dictionary/dictionary_file.h"

#include <QString>

#include <string>
#include <vector>

namespace seerlex::bench {

// The size the program is built for.
constexpr int kFullSize = 32768;

// Realistic entries: glossary-style terms of one to four words, Wikipedia-like links, all distinct.
std::vector<Entry> generatedEntries(int count, int seed = 1);

// A dictionary file of generated entries in a temporary folder, removed at exit.
QString generatedDictionary(int count, int seed = 1);

// The floor every list figure is measured against: the Key column read with the bare SQLite API.
std::vector<std::string> bareKeys(const QString& path);

}  // namespace seerlex::bench
