#include "every_key.h"

#include "mod_db.h"

#include <QFile>

#include <future>
#include <malloc.h>
#include <sys/stat.h>

namespace seerlex {

namespace {

// What tells one file from another at a path: a dictionary is replaced, never rewritten, so a
// new file has a new inode; the size and time guard against a write in place all the same.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static FileIdentity of(const QString& path)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return {};
        return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    }

    bool operator==(const FileIdentity& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

struct ReadAhead {
    QString path;
    FileIdentity identity;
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
    const FileIdentity identity = FileIdentity::of(path);
    pending() = ReadAhead{path, identity, std::async(std::launch::async, [path] {
        Utf8Texts keys = readEveryKey(path);
        // What the read freed goes back to the system; this thread's heap would keep it.
        malloc_trim(0);
        return keys;
    })};
}

std::optional<Utf8Texts> takeKeysReadAhead(const QString& path)
{
    std::optional<ReadAhead> readAhead = std::exchange(pending(), std::nullopt);
    if (!readAhead)
        return std::nullopt;
    readAhead->keys.wait();
    if (readAhead->path != path || !(FileIdentity::of(path) == readAhead->identity))
        return std::nullopt;
    return readAhead->keys.get();  // a read of this very file that failed fails here
}

}  // namespace seerlex
