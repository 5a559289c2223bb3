#include "command.h"

#include "dictionary/mod_db.h"
#include "platform/error.h"

#include <QFileInfo>

#include <cstdio>

namespace seerlex {

bool takeFlag(QStringList& args, const QString& flag) { return args.removeAll(flag) > 0; }

bool hasOption(const QStringList& args)
{
    return std::any_of(args.begin(), args.end(), [](const QString& arg) { return arg.startsWith(u'-'); });
}

void requireFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw Error(QStringLiteral("\"%1\": no such file").arg(path));
}

namespace {

// The file's table, or an Error that tells "no such file", "no database" and "no psychic table" apart.
Dictionary openDictionary(const QString& path)
{
    requireFile(path);
    try {
        return openTable(path);
    } catch (const Error& error) {
        throw Error(QStringLiteral("\"%1\" is not a dictionary file: %2").arg(path, error.text()));
    }
}

}  // namespace

std::vector<Entry> readDictionary(const QString& path)
{
    // Opening the table first tells a file that is no dictionary apart from one with bad rows.
    openDictionary(path);
    return readDictionaryFile(path);
}

void forEachKey(const QString& path, const std::function<void(const QString& key)>& visit)
{
    const Dictionary d = openDictionary(path);
    const int count = d.rs->RecordCount();
    for (int i = 0; i < count; ++i, d.rs->MoveNext())
        if (const auto key = d.rs->Text(QStringLiteral("Key")))
            visit(*key);
}

void writeOut(const QByteArray& bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    if (!written || std::fflush(stdout) != 0)
        throw Error(QStringLiteral("Cannot write to the standard output"));
}

}  // namespace seerlex
