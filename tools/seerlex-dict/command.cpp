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

std::vector<Entry> readDictionary(const QString& path)
{
    requireFile(path);
    try {
        // Opening the table first tells "no database" and "no psychic table" apart from bad rows.
        openTable(path);
    } catch (const Error& error) {
        throw Error(QStringLiteral("\"%1\" is not a dictionary file: %2").arg(path, error.text()));
    }
    return readDictionaryFile(path);
}

void writeOut(const QByteArray& bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    if (!written || std::fflush(stdout) != 0)
        throw Error(QStringLiteral("Cannot write to the standard output"));
}

}  // namespace seerlex
