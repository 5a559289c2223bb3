#include "dictionary_file.h"

#include "dictionary_replacement.h"
#include "mod_db.h"

#include "platform/error.h"

#include <QFileInfo>

namespace seerlex {

void writeDictionaryFile(const QString& path, const std::vector<Entry>& entries, const QString& names, bool replace)
{
    if (!replace && QFileInfo::exists(path))
        throw Error(QStringLiteral("\"%1\" exists already").arg(path));

    // Built beside the target and renamed into place, so no half-written file is ever seen and
    // an old file stays until the new one is whole. An empty file is an empty SQLite database.
    DictionaryReplacement next(path, {}, DictionaryReplacement::Existing::Fresh);
    {
        std::unique_ptr<Connection> cn;
        next.openScratch(cn);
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
    }
    next.commit();
}

std::vector<Entry> readDictionaryFile(const QString& path)
{
    // Only read: a log beside the file stays a log, as the file's writer left it.
    const Dictionary d = openTable(path, Trust::Looked);
    return entriesOf(*d.rs, path);
}

std::vector<Entry> entriesOf(Recordset& rs, const QString& path)
{
    std::vector<Entry> entries;
    const int count = rs.RecordCount();
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto key = rs.Text(QStringLiteral("Key"));
        const auto link = rs.Text(QStringLiteral("Link"));
        if (!key || !link)
            throw Error(QStringLiteral("Row %1 of \"%2\" has no Key or no Link").arg(i + 1).arg(path));
        entries.push_back({*key, *link});
        rs.MoveNext();
    }
    return entries;
}

}  // namespace seerlex
