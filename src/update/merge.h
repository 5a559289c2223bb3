#pragma once

#include "platform/data_access.h"
#include "platform/error.h"

#include <QString>

namespace seerlex {

// Merging an update file into the dictionary, shared by File, Update and the maintainer's tool.
//
// Every record of the update file must carry the marker "astro" in Names. A record whose Link the
// dictionary does not hold yet is appended to it, marked "astro"; a Link already there is passed
// over. Links are compared exactly (letter case, no trimming); Key plays no part; a link repeated
// in the file is appended once. The merge works on a copy of the dictionary that replaces it
// with one rename, so it is taken whole or not at all, even when the process dies half-way, and
// a reader never meets a half-merged file or a journal. Every refusal and failure is an Error
// whose text is the message for the user; the dictionary is then as it was.

// The most records an update file may hold, and the most the dictionary may hold after an update.
inline constexpr int kMaxRecords = 32768;

struct MergeLimits {
    int updateRecords = kMaxRecords;
    int dictionaryRecords = kMaxRecords;
};

struct MergeResult {
    int appended = 0;  // records added to the dictionary
    int records = 0;   // records in the dictionary after the merge
};

// A failure of the dictionary itself rather than of the update file: it could not be read or
// written. Its text is the message; the parts say what failed and the system's own reason.
class DictionaryFault : public Error {
public:
    DictionaryFault(const QString& failing, const QString& reason);
    QString failing;  // "It cannot be written", "It cannot be read"
    QString reason;
};

inline const QString kNotUpdated = QStringLiteral("The dictionary was not updated\r");
inline const QString kNothingToUpdate = QStringLiteral("There is nothing to Update");
inline const QString kWrongFile = QStringLiteral("This is the wrong file! Lookup online help");
// The two lines of the message after a successful update.
inline const QString kUpdated = QStringLiteral("Seerlex Successfully Updated\rPlease restart dictionary ");

// Opens the update file read-only as an untrusted file ("There is nothing to Update" when it is
// no dictionary file, is damaged or its table is empty), checks all of it, then merges it into the
// dictionary file. With `into`, the merged dictionary is written there instead (a user's own copy
// made from a dictionary the user cannot change, in a folder made once the update file has passed
// its checks), and `dictionaryPath` is left as it is.
MergeResult mergeUpdateFile(const QString& updatePath, const QString& dictionaryPath, const MergeLimits& limits = {},
                            const QString& into = {});

// The same over the update file's open recordset and the dictionary's open connection.
MergeResult mergeUpdate(Recordset& update, Connection& dictionary, const MergeLimits& limits = {});

}  // namespace seerlex
