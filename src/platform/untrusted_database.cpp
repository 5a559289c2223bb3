#include "untrusted_database.h"

#include "error.h"
#include "sqlite_calls.h"
#include "sqlite_limits.h"

#include <sqlite3.h>

namespace seerlex {

void guardUntrusted(sqlite3* db, std::chrono::steady_clock::time_point& workUntil)
{
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK)
        throw Error(QStringLiteral("The database cannot be opened in defensive mode"));
    limitWork(db, workUntil);
    execute(db, QStringLiteral("PRAGMA trusted_schema=OFF; PRAGMA cell_size_check=ON"));
    QStringList findings;
    try {
        findings = checkFindings(db, "quick_check");
    } catch (const ReadLimitReached&) {
        throw;
    } catch (const Error& error) {
        findings << error.text();
    }
    if (!findings.isEmpty())
        throw Error(QStringLiteral("The database file fails its check: ") + findings.join(u"; "));
}

}  // namespace seerlex
