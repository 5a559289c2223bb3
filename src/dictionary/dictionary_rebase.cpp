#include "dictionary_rebase.h"

#include "dictionary_file.h"
#include "dictionary_replacement.h"
#include "mod_db.h"

#include <QFileInfo>
#include <QSet>

#include <optional>
#include <vector>

namespace seerlex {

namespace {

struct Row {
    std::optional<QString> names, key, link;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> rowsIn(Recordset& rs)
{
    std::vector<Row> rows;
    rows.reserve(rs.RecordCount());
    scanRows(rs, [&] {
        rows.push_back({rs.Text(QStringLiteral("Names")), rs.Text(QStringLiteral("Key")), rs.Text(QStringLiteral("Link"))});
        return true;
    });
    return rows;
}

std::vector<Row> rowsOf(const QString& path) { return rowsIn(*openTable(path).rs); }

// The rows merged into the copy that the base lacks: marked as merged, with a Link the base has not.
std::vector<Row> mergedRows(const std::vector<Row>& baseRows, const std::vector<Row>& copyRows)
{
    QSet<QString> baseLinks;
    for (const Row& row : baseRows)
        if (row.link)
            baseLinks.insert(*row.link);
    std::vector<Row> merged;
    for (const Row& row : copyRows)
        if (row.names == kUpdateMarker && row.link && !baseLinks.contains(*row.link))
            merged.push_back(row);
    return merged;
}

}  // namespace

bool rebaseDictionary(const QString& base, const QString& copy)
{
    if (!QFileInfo::exists(copy)) {
        DictionaryReplacement made(copy, base);
        made.commit();
        return true;
    }
    const std::vector<Row> baseRows = rowsOf(base);
    const std::vector<Row> copyRows = rowsOf(copy);
    std::vector<Row> wanted = baseRows;
    const std::vector<Row> merged = mergedRows(baseRows, copyRows);
    wanted.insert(wanted.end(), merged.begin(), merged.end());
    // A copy left in write-ahead-log mode by another program is written all the same: the new
    // file is out of it, and readers who may not write its folder could not read it in it.
    if (wanted == copyRows && !keepsAWriteAheadLog(copy))
        return false;

    DictionaryReplacement next(copy, base);
    {
        std::unique_ptr<Connection> cn;
        next.openScratch(cn);
        std::unique_ptr<Recordset> rs;
        OpenRecordset(rs, *cn, kSelectAll);
        // Worked out again now that the copy is held: a merge into it, or a new base, since the
        // look above must not be lost or doubled. The scratch file holds the base as it was copied;
        // the copy is read through its hold, which opening it again would let go.
        std::unique_ptr<Recordset> held;
        OpenRecordset(held, next.heldTarget(), kSelectAll);
        const std::vector<Row> kept = mergedRows(rowsIn(*rs), rowsIn(*held));
        cn->BeginTrans();
        for (const Row& row : kept) {
            rs->AddNew();
            rs->SetField(QStringLiteral("Names"), kUpdateMarker);
            rs->SetField(QStringLiteral("Key"), row.key.value_or(QString()));
            rs->SetField(QStringLiteral("Link"), *row.link);
            rs->Update();
        }
        cn->CommitTrans();
    }
    next.commit();
    return true;
}

}  // namespace seerlex
