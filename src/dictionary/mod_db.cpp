#include "mod_db.h"

#include "table_kind_query.h"

namespace seerlex {

void OpenConnection(std::unique_ptr<Connection>& connection, const QString& path, Trust trust)
{
    connection = std::make_unique<Connection>();
    connection->Open(path, trust);
}

void OpenRecordset(std::unique_ptr<Recordset>& recordset, Connection& connection, const QString& sql)
{
    recordset = std::make_unique<Recordset>();
    recordset->Open(sql, connection, adOpenKeyset, adLockOptimistic, adCmdText);
}

QString psychicTableKind(Connection& connection)
{
    std::unique_ptr<Recordset> schema;
    OpenRecordset(schema, connection, QString::fromLatin1(kPsychicTableKindQuery));
    if (schema->RecordCount() == 0)
        return {};
    return schema->Text(QStringLiteral("type")).value_or(QString());
}

Dictionary openTable(const QString& path, Trust trust)
{
    Dictionary d;
    OpenConnection(d.cn, path, trust);
    OpenRecordset(d.rs, *d.cn, kSelectAll);
    return d;
}

}  // namespace seerlex
