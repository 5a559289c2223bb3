#include "command.h"

#include "dictionary/mod_db.h"
#include "platform/error.h"

#include <QFileInfo>

#include <cstdio>

namespace seerlex {

namespace {
// Where the options end: at "--", or at the end.
qsizetype optionsEnd(const QStringList& args)
{
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    return end < 0 ? args.size() : end;
}
}  // namespace

bool takeFlag(QStringList& args, const QString& flag)
{
    const qsizetype at = args.indexOf(flag);
    if (at < 0 || at >= optionsEnd(args))
        return false;
    args.removeAt(at);
    takeFlag(args, flag);  // given twice is given
    return true;
}

bool takeOperands(QStringList& args, int count)
{
    const qsizetype end = optionsEnd(args);
    if (std::any_of(args.begin(), args.begin() + end, [](const QString& arg) { return arg.startsWith(u'-'); }))
        return false;
    if (end < args.size())
        args.removeAt(end);
    return args.size() == count;
}

void requireFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw Error(QStringLiteral("\"%1\": no such file").arg(path));
    // A FIFO would hold the tool waiting for a writer; a directory or a device is no dictionary.
    if (!info.isFile())
        throw Error(QStringLiteral("\"%1\" is not a regular file").arg(path));
}

namespace {

// Runs a step that reads the file's table; an Error that tells "no such file", "no database" and
// "no psychic table" apart when it fails.
template <typename Step>
void readTable(const QString& path, Step&& step)
{
    requireFile(path);
    try {
        step();
    } catch (const Error& error) {
        throw Error(QStringLiteral("Cannot read \"%1\" as a dictionary: %2").arg(path, error.text()));
    }
}

}  // namespace

void requireStoredRows(Connection& connection)
{
    const QString kind = psychicTableKind(connection);
    if (kind == u"view")
        throw Error(QStringLiteral("its psychic table is a view, which could make rows without end"));
    if (!kind.isEmpty() && kind != u"table")
        throw Error(QStringLiteral("its psychic table is not an ordinary table"));
}

std::vector<Entry> readDictionary(const QString& path)
{
    // Opening the table first tells a file that is no dictionary apart from one with bad rows.
    std::unique_ptr<Connection> cn;
    std::unique_ptr<Recordset> table;
    readTable(path, [&] {
        OpenConnection(cn, path, Trust::Looked);
        requireStoredRows(*cn);
        OpenRecordset(table, *cn, kSelectAll);
    });
    return entriesOf(*table, path);
}

void forEachKey(const QString& path, const std::function<bool(QByteArrayView key)>& test,
                const std::function<void(QByteArrayView key)>& visit)
{
    // Only the Key column, each value tested where SQLite holds it: no row the test refuses
    // leaves SQLite.
    readTable(path, [&] {
        std::unique_ptr<Connection> cn;
        OpenConnection(cn, path, Trust::Looked);
        requireStoredRows(*cn);
        // Pages read where the system keeps them, not copied into SQLite's cache first.
        cn->Execute(QStringLiteral("PRAGMA mmap_size=1073741824"));
        cn->CreateTextFunction("key_passes", test);
        cn->ScanText(QStringLiteral("Select Key from psychic Not Indexed where key_passes(Key)"), visit);
    });
}

void writeOut(const QByteArray& bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    if (!written || std::fflush(stdout) != 0)
        throw Error(QStringLiteral("Cannot write to the standard output"));
}

}  // namespace seerlex
