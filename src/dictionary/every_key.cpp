#include "every_key.h"

#include "file_version.h"
#include "mod_db.h"

#include "platform/worker_core.h"

#include <future>
#include <malloc.h>

namespace seerlex {

namespace {

struct ReadAhead {
    QString path;
    FileVersion version;
    std::future<Utf8Texts> keys;
};

std::optional<ReadAhead>& pending()
{
    static std::optional<ReadAhead> readAhead;
    return readAhead;
}

}  // namespace

Utf8Texts everyKey(Recordset& rs)
{
    Utf8Texts keys;
    scanRows(rs, [&] {
        if (const auto key = rs.TextUtf8(QStringLiteral("Key")))
            keys.append(*key);
        return true;
    });
    return keys;
}

Utf8Texts readEveryKey(const QString& path)
{
    std::unique_ptr<Connection> cn;
    OpenConnection(cn, path);
    // A single pass reads each page once: a page cache of the usual 2 MiB would only raise the
    // program's peak memory at start.
    cn->Execute(QStringLiteral("PRAGMA cache_size = -64"));
    // One pass over the Key column, nothing else kept: no recordset of the whole table. In table
    // order: an index on Key, which another tool may have added, would list the keys sorted.
    Utf8Texts keys;
    cn->ScanText(QStringLiteral("Select Key from psychic Not Indexed"), [&](QByteArrayView key) { keys.append(key); });
    return keys;
}

void startReadingKeysAhead(const QString& path)
{
    // Known before the read starts: a file replaced meanwhile no longer matches.
    const FileVersion version = FileVersion::of(path);
    pending() = ReadAhead{path, version, std::async(std::launch::async, offThisCore([path] {
        Utf8Texts keys = readEveryKey(path);
        // What the read freed goes back to the system; this thread's heap would keep it.
        malloc_trim(0);
        return keys;
    }))};
}

std::optional<Utf8Texts> takeKeysReadAhead(const QString& path)
{
    std::optional<ReadAhead> readAhead = std::exchange(pending(), std::nullopt);
    if (!readAhead)
        return std::nullopt;
    readAhead->keys.wait();
    if (readAhead->path != path || !(FileVersion::of(path) == readAhead->version))
        return std::nullopt;
    return readAhead->keys.get();  // a read of this very file that failed fails here
}

}  // namespace seerlex
