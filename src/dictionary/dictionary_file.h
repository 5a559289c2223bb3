#pragma once

#include <QString>

#include <vector>

namespace seerlex {

class Recordset;

// One dictionary entry: the term and the address of its definition page.
struct Entry {
    QString key;
    QString link;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// The Names marker of the shipped dictionary's rows; update files carry "astro".
inline const QString kBaseMarker = QStringLiteral("seerlex");
inline const QString kUpdateMarker = QStringLiteral("astro");

// Writes a new dictionary file holding the entries in order, each marked with `names`.
// The file appears whole or not at all, with the mode the umask leaves of 0666; an existing file
// is replaced only when allowed, with one rename (so it is there until the new one is), and the
// new one keeps its mode and owner.
void writeDictionaryFile(const QString& path, const std::vector<Entry>& entries, const QString& names,
                         bool replace = false);

// Every entry of a dictionary file, in table order; a row whose Key or Link is no text is an Error.
std::vector<Entry> readDictionaryFile(const QString& path);
// The same for the file at `path`, from its table as a recordset has read it.
std::vector<Entry> entriesOf(Recordset& rs, const QString& path);

}  // namespace seerlex
