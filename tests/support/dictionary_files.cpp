#include "dictionary_files.h"

#include "dictionary/mod_db.h"

#include <QFile>
#include <QUrl>

namespace seerlex::test {

void DictionaryFolder::writeDictionary(const std::vector<Entry>& entries) const
{
    writeDictionaryFile(dictionary(), entries, kBaseMarker, true);
}

void DictionaryFolder::writeDictionaryRows(const std::vector<RawRow>& rows) const
{
    QFile::remove(dictionary());
    writeRawDictionary(dictionary(), rows);
}

void writeRawDictionary(const QString& path, const std::vector<RawRow>& rows)
{
    writeDictionaryFile(path, {}, kBaseMarker);
    std::unique_ptr<Connection> cn;
    OpenConnection(cn, path);
    std::unique_ptr<Recordset> rs;
    OpenRecordset(rs, *cn, kSelectAll);
    for (const RawRow& row : rows) {
        rs->AddNew();
        rs->SetField(QStringLiteral("Names"), row.names);
        rs->SetField(QStringLiteral("Key"), row.key);
        rs->SetField(QStringLiteral("Link"), row.link);
        rs->Update();
    }
}

void writeDictionaryWithLoggedRow(const QString& path, const std::vector<Entry>& entries, const Entry& logged)
{
    const QString writing = path + QStringLiteral(".writing");
    writeDictionaryFile(writing, entries, kBaseMarker);
    {
        std::unique_ptr<Connection> writer;
        OpenConnection(writer, writing);
        writer->Execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        writer->Execute(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
        writer->Execute(QStringLiteral("INSERT INTO psychic VALUES ('%1', '%2', '%3')").arg(kBaseMarker, logged.key, logged.link));
        // Copied while the writer still holds its log: closing it would fold the log in.
        QFile::copy(writing, path);
        QFile::copy(writing + QStringLiteral("-wal"), path + QStringLiteral("-wal"));
        QFile::copy(writing + QStringLiteral("-shm"), path + QStringLiteral("-shm"));
    }
    QFile::remove(writing);
}

void writeDictionaryWithUnfinishedChange(const QString& path)
{
    const QString writing = path + QStringLiteral(".writing");
    std::vector<Entry> entries;
    for (int i = 0; i < 2000; ++i)  // many pages, so that the change spills into the file
        entries.push_back({QStringLiteral("Key %1").arg(i), QStringLiteral("https://k/%1").arg(i)});
    writeDictionaryFile(writing, entries, kBaseMarker);
    {
        std::unique_ptr<Connection> writer;
        OpenConnection(writer, writing);
        writer->Execute(QStringLiteral("PRAGMA cache_size = 1"));
        writer->BeginTrans();
        writer->Execute(QStringLiteral("UPDATE psychic SET Key = 'BROKEN ' || Key"));
        // Copied while the change is under way: the writer then rolls it back.
        QFile::copy(writing, path);
        QFile::copy(writing + QStringLiteral("-journal"), path + QStringLiteral("-journal"));
        writer->RollbackTrans();
    }
    QFile::remove(writing);
}

QStringList keysOf(const QString& path)
{
    QStringList keys;
    for (const Entry& entry : readDictionaryFile(path))
        keys << entry.key;
    return keys;
}

std::vector<Entry> entriesFor(const QStringList& keys)
{
    std::vector<Entry> entries;
    for (const QString& key : keys)
        entries.push_back({key, QStringLiteral("http://127.0.0.1/") + QString::fromLatin1(QUrl::toPercentEncoding(key))});
    return entries;
}

}  // namespace seerlex::test
