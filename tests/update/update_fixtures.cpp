#include "update_fixtures.h"

#include "dictionary/mod_db.h"
#include "platform/error.h"
#include "support/dictionary_files.h"

#include <QFile>

namespace seerlex::test {

Rows marked(const std::vector<Entry>& entries)
{
    Rows rows;
    for (const Entry& entry : entries)
        rows << QVariantList{kUpdateMarker, entry.key, entry.link};
    return rows;
}

void writeRows(const QString& path, const Rows& rows)
{
    std::vector<RawRow> raw;
    for (const QVariantList& row : rows)
        raw.push_back({row.value(0), row.value(1), row.value(2)});
    writeRawDictionary(path, raw);
}

void writeDatabase(const QString& path, const QStringList& statements)
{
    QFile file(path);
    if (!file.open(QIODevice::NewOnly))  // an empty file is an empty database
        throw Error(QStringLiteral("Cannot create %1").arg(path));
    file.close();
    std::unique_ptr<Connection> cn;
    OpenConnection(cn, path);
    for (const QString& sql : statements)
        cn->Execute(sql);
}

Rows rowsOf(const QString& path)
{
    const Dictionary d = openTable(path);
    Rows rows;
    for (int i = 0; i < d.rs->RecordCount(); ++i) {
        rows << QVariantList{d.rs->Field(QStringLiteral("Names")), d.rs->Field(QStringLiteral("Key")),
                             d.rs->Field(QStringLiteral("Link"))};
        d.rs->MoveNext();
    }
    return rows;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

WriteLock::WriteLock(const QString& path)
{
    OpenConnection(connection_, path);
    connection_->BeginTrans();
}

}  // namespace seerlex::test
