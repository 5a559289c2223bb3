#pragma once

#include "dictionary/dictionary_file.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <vector>

namespace seerlex::test {

// A raw row for fixtures that need what the program never writes (NULL or binary keys).
struct RawRow {
    QVariant names;
    QVariant key;
    QVariant link;
};

// A temporary folder with a dictionary file in it.
class DictionaryFolder {
public:
    QString path() const { return dir_.path(); }
    QString dictionary() const { return dir_.filePath(QStringLiteral("psychic.dll")); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Writes psychic.dll with these entries (marked as the base dictionary).
    void writeDictionary(const std::vector<Entry>& entries) const;
    void writeDictionaryRows(const std::vector<RawRow>& rows) const;

private:
    QTemporaryDir dir_;
};

// Writes a database file with a psychic table of these rows (the file must not exist).
void writeRawDictionary(const QString& path, const std::vector<RawRow>& rows);

// Writes a dictionary of `entries` (the file must not exist) followed by `logged`, a row that is
// still in the file's write-ahead log, as a writer in WAL mode that ended without folding its log
// into the file leaves it, its log and the log's index beside it.
void writeDictionaryWithLoggedRow(const QString& path, const std::vector<Entry>& entries, const Entry& logged);

// Writes a dictionary (the file must not exist) as a writer that was killed mid-change leaves it:
// many of its rows changed in the file, and the journal that rolls them back beside it.
void writeDictionaryWithUnfinishedChange(const QString& path);

// The Key column of a dictionary file, in table order.
QStringList keysOf(const QString& path);

// Entries with links made up from their keys.
std::vector<Entry> entriesFor(const QStringList& keys);

}  // namespace seerlex::test
