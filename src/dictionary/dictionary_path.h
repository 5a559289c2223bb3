#pragma once

#include "platform/data_access.h"
#include "platform/error.h"

#include <QString>

#include <utility>

namespace seerlex {

// The program's dictionaries, found through its folder.

// The dictionary the program uses: the user's own copy when there is one, otherwise the one in
// the program's own folder (see dictionary_location.h).
QString dictionaryPath();

// What the user is told of a dictionary the program cannot read: which file, and what to do.
QString cannotReadDictionary(const QString& path);

// Runs a read of the dictionary at path. SQLite's words for a damaged file, a file gone or one
// emptied ("no such table") name neither the file nor a way out: the error it ends with says both.
template <typename Read>
auto readingDictionary(const QString& path, Read&& read) -> decltype(read())
{
    try {
        return std::forward<Read>(read)();
    } catch (const DamagedFile& damaged) {
        throw DamagedFile(cannotReadDictionary(path) + u'\r' + damaged.text());
    } catch (const Error& error) {
        if (isDatabaseFile(path))
            throw;
        throw DamagedFile(cannotReadDictionary(path) + u'\r' + error.text());
    }
}

// The dictionary the program uses, its whole table read.
struct Dictionary;
Dictionary openDictionary();

// The system's dictionary, beside the program, and bringing the user's copy up to date with it
// at start (see rebaseDictionary). Nothing happens when the user has no copy of their own, nor
// when neither file has changed since the last time (the settings remember which versions).
QString systemDictionaryPath();
void refreshUserDictionary();

}  // namespace seerlex
