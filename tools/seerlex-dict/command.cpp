#include "command.h"

#include "dictionary/mod_db.h"
#include "platform/error.h"

#include <QFileInfo>
#include <QStringDecoder>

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
Dictionary openDictionary(const QString& path, const QString& sql = kSelectAll)
{
    requireFile(path);
    try {
        Dictionary d;
        OpenConnection(d.cn, path);
        OpenRecordset(d.rs, *d.cn, sql);
        return d;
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
    // Only the Key column: the tool needs no more of each row.
    const Dictionary d = openDictionary(path, QStringLiteral("Select Key from psychic"));
    const int count = d.rs->RecordCount();
    // One string for every key in turn: its room is made once, not once per row.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString key;
    for (int i = 0; i < count; ++i, d.rs->MoveNext()) {
        const auto utf8 = d.rs->TextUtf8(QStringLiteral("Key"));
        if (!utf8)
            continue;
        key.resize(utf8->size());
        key.truncate(decoder.appendToBuffer(key.data(), *utf8) - key.constData());
        visit(key);
    }
}

void writeOut(const QByteArray& bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    if (!written || std::fflush(stdout) != 0)
        throw Error(QStringLiteral("Cannot write to the standard output"));
}

}  // namespace seerlex
