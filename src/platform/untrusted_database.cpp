#include "untrusted_database.h"

#include "error.h"
#include "sqlite_handle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

namespace seerlex {

namespace {

void exec(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw Error(errorText(query.lastError()));
}

// quick_check answers one row "ok", or one row per problem found; a file too damaged (or no
// database at all) fails the check itself.
void quickCheck(const QSqlDatabase& db)
{
    const auto failed = [](const QString& why) { return Error(QStringLiteral("The database file fails its check: ") + why); };
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        throw failed(errorText(query.lastError()));
    QStringList findings;
    while (query.next())
        findings << query.value(0).toString();
    if (query.lastError().isValid())
        throw failed(errorText(query.lastError()));
    if (findings != QStringList{QStringLiteral("ok")})
        throw failed(findings.join(u"; "));
}

}  // namespace

void guardUntrusted(const QSqlDatabase& db)
{
    if (sqlite3_db_config(sqliteHandle(db), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK)
        throw Error(QStringLiteral("The database cannot be opened in defensive mode"));
    exec(db, QStringLiteral("PRAGMA trusted_schema=OFF"));
    exec(db, QStringLiteral("PRAGMA cell_size_check=ON"));
    quickCheck(db);
}

}  // namespace seerlex
