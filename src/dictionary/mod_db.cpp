#include "mod_db.h"

#include "platform/connection_string.h"

namespace seerlex {

QString connectionStringFor(const QString& path)
{
    return QStringLiteral("DRIVER=") + kAccessDriver + QStringLiteral(";") + QStringLiteral("UID=;PWD=")
        + QStringLiteral("K7Tzm4QvX2pLr8Wn5J;DBQ=") + path;
}

void OpenConnection(std::unique_ptr<Connection>& connection, const QString& path, Trust trust)
{
    connection = std::make_unique<Connection>();
    connection->setConnectionString(connectionStringFor(path));
    connection->setCursorLocation(adUseClient);
    connection->setTrust(trust);
    connection->Open();
}

void OpenRecordset(std::unique_ptr<Recordset>& recordset, Connection& connection, const QString& sql)
{
    recordset = std::make_unique<Recordset>();
    recordset->Open(sql, connection, adOpenKeyset, adLockOptimistic, adCmdText);
}

Dictionary openTable(const QString& path)
{
    Dictionary d;
    OpenConnection(d.cn, path);
    OpenRecordset(d.rs, *d.cn, kSelectAll);
    return d;
}

}  // namespace seerlex
