#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace seerlex {

// The SQLite calls the data core makes in more than one place.

// SQLite's text for the connection's last failure.
QString lastError(sqlite3* db);

// The connection's last failure as an Error with SQLite's text; a DamagedFile when SQLite found
// the file damaged or no database.
[[noreturn]] void throwLastError(sqlite3* db);

// Runs statements that return no rows; an Error with SQLite's text when one fails.
void execute(sqlite3* db, const QString& sql);

// Runs one of SQLite's checks ("quick_check", "integrity_check") over the whole file: every
// problem it reports, nothing when it answers "ok". A file too damaged to be checked is an Error.
QStringList checkFindings(sqlite3* db, const char* check);

}  // namespace seerlex
