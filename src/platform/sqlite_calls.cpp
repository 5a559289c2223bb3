#include "sqlite_calls.h"

#include "error.h"
#include "vector_registers.h"

#include <sqlite3.h>

#include <memory>

namespace seerlex {

QString lastError(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

void throwLastError(sqlite3* db)
{
    const int code = sqlite3_errcode(db) & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        throw DamagedFile(lastError(db));
    // Only the limits set on a file from outside interrupt SQLite or refuse it a value.
    if (code == SQLITE_INTERRUPT)
        throw ReadLimitReached(QStringLiteral("reading it took longer than allowed"));
    if (code == SQLITE_TOOBIG)
        throw ReadLimitReached(QStringLiteral("it holds a value longer than allowed"));
    if (code == SQLITE_NOMEM)
        throw ReadLimitReached(QStringLiteral("what it holds takes more memory than allowed"));
    // SQLite's own words, "attempt to write a readonly database", would leave a reader guessing.
    // Until someone who may write the file opens it, it cannot be read.
    if (sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK)
        throw DamagedFile(QStringLiteral("a change to it that was never finished waits in the journal beside it, which "
                                         "only opening it with write access rolls back"));
    throw Error(lastError(db));
}

void execute(sqlite3* db, const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    clearVectorUpperHalves();
    if (sqlite3_exec(db, utf8.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwLastError(db);
}

QStringList checkFindings(sqlite3* db, const char* check)
{
    const QByteArray sql = QByteArray("PRAGMA ") + check;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        throwLastError(db);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
    QStringList findings;
    clearVectorUpperHalves();
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        findings << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    if (step != SQLITE_DONE)
        throwLastError(db);
    if (findings == QStringList{QStringLiteral("ok")})
        findings.clear();
    return findings;
}

}  // namespace seerlex
