#include "dictionary_file.h"

#include "mod_db.h"

#include "platform/error.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace seerlex {

void writeDictionaryFile(const QString& path, const std::vector<Entry>& entries, const QString& names, bool replace)
{
    if (!replace && QFileInfo::exists(path))
        throw Error(QStringLiteral("\"%1\" exists already").arg(path));

    // Build beside the target and rename it into place, so no half-written file is ever seen.
    // An empty file is an empty SQLite database.
    QString scratch;
    {
        QTemporaryFile reserve(path + QStringLiteral(".XXXXXX"));
        reserve.setAutoRemove(false);
        if (!reserve.open())
            throw Error(QStringLiteral("Cannot write beside \"%1\": %2").arg(path, reserve.errorString()));
        scratch = reserve.fileName();
    }
    try {
        std::unique_ptr<Connection> cn;
        OpenConnection(cn, scratch);
        cn->Execute(QStringLiteral("CREATE TABLE psychic (Names TEXT, Key TEXT, Link TEXT)"));
        std::unique_ptr<Recordset> rs;
        OpenRecordset(rs, *cn, kSelectAll);
        cn->BeginTrans();
        for (const Entry& entry : entries) {
            rs->AddNew();
            rs->SetField(QStringLiteral("Names"), names);
            rs->SetField(QStringLiteral("Key"), entry.key);
            rs->SetField(QStringLiteral("Link"), entry.link);
            rs->Update();
        }
        cn->CommitTrans();
    } catch (...) {
        QFile::remove(scratch);
        throw;
    }
    if (replace)
        QFile::remove(path);
    if (!QFile::rename(scratch, path)) {
        QFile::remove(scratch);
        throw Error(QStringLiteral("Cannot write \"%1\"").arg(path));
    }
}

std::vector<Entry> readDictionaryFile(const QString& path)
{
    const Dictionary d = openTable(path);
    std::vector<Entry> entries;
    const int count = d.rs->RecordCount();
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto key = d.rs->Text(QStringLiteral("Key"));
        const auto link = d.rs->Text(QStringLiteral("Link"));
        if (!key || !link)
            throw Error(QStringLiteral("Row %1 of \"%2\" has no Key or no Link").arg(i + 1).arg(path));
        entries.push_back({*key, *link});
        d.rs->MoveNext();
    }
    return entries;
}

}  // namespace seerlex
