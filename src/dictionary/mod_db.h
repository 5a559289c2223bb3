#pragma once

#include "platform/data_access.h"

#include <QString>

namespace seerlex {

// The only two routines that reach the database engine. Every command opens the file afresh
// and drops both objects when it ends.

inline const QString kSelectAll = QStringLiteral("Select * from psychic");

// An update file comes from outside and is opened as an untrusted file (read-only, checked).
void OpenConnection(std::unique_ptr<Connection>& connection, const QString& path, Trust trust = Trust::Own);
void OpenRecordset(std::unique_ptr<Recordset>& recordset, Connection& connection, const QString& sql);

// A command's pair of objects on one file; dropped connection first, then recordset.
struct Dictionary {
    std::unique_ptr<Recordset> rs;
    std::unique_ptr<Connection> cn;
};

// What the file's psychic table is, in SQLite's own word for it ("table", "view", "virtual"...),
// or nothing when it has none; found without reading the table. A view or a virtual table could
// make rows without end. The word is SQLite's: the schema's text is the file author's to write,
// comments and all. A trigger of that name is no table.
QString psychicTableKind(Connection& connection);

// OpenConnection then OpenRecordset with "Select * from psychic".
Dictionary openTable(const QString& path, Trust trust = Trust::Own);

// The dictionary scan: when there are rows, MoveFirst, then RecordCount rows in table order,
// each visited then left with MoveNext. The visit returns false to end the scan early.
template <typename Visit>
void scanRows(Recordset& rs, Visit visit)
{
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    const int count = rs.RecordCount();
    for (int i = 0; i < count; ++i) {
        if (!visit())
            return;
        rs.MoveNext();
    }
}

}  // namespace seerlex
