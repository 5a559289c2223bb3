#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;
struct sqlite3;

namespace seerlex {

// The SQLite connection under an open Qt SQL database; an Error when there is none.
sqlite3* sqliteHandle(const QSqlDatabase& db);

// The most telling text of a Qt SQL error: SQLite's own when there is one.
QString errorText(const QSqlError& error);

}  // namespace seerlex
