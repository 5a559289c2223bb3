#include "source_file.h"

#include "platform/error.h"
#include "platform/sqlite_limits.h"

#include <QFile>
#include <QStringDecoder>

namespace seerlex {
namespace {

QString decodeUtf8(const QByteArray& bytes, bool& ok)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    ok = !decoder.hasError();
    return text;
}

// A field that reads back as itself: not empty, no tab, no line break.
bool writable(const QString& field)
{
    return !field.isEmpty() && !field.contains(u'\t') && !field.contains(u'\n') && !field.contains(u'\r');
}

constexpr int kMaxLineBytes = kMaxValueBytes - 64;

}  // namespace

std::vector<Entry> readSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        throw Error(QStringLiteral("%1: the last line has no line feed").arg(path));

    std::vector<Entry> entries;
    if (bytes.isEmpty())
        return entries;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QList<QByteArray> fields = lines[n].split('\t');
        // The tool's own readers, as any reader of a file from elsewhere, refuse a longer row:
        // its Key, its Link, the marker and the record's header of a few bytes.
        if (lines[n].size() > kMaxLineBytes)
            throw Error(QStringLiteral("%1:%2: a line longer than %3 bytes").arg(path).arg(n + 1).arg(kMaxLineBytes));
        if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty() || lines[n].contains('\r'))
            throw Error(QStringLiteral("%1:%2: expected \"Key<TAB>Link\"").arg(path).arg(n + 1));
        bool keyOk = false;
        bool linkOk = false;
        Entry entry{decodeUtf8(fields[0], keyOk), decodeUtf8(fields[1], linkOk)};
        if (!keyOk || !linkOk)
            throw Error(QStringLiteral("%1:%2: not valid UTF-8").arg(path).arg(n + 1));
        // Decoding drops a byte order mark at a field's start, as the program's reading does: a
        // field that is nothing else would be stored empty.
        if (entry.key.isEmpty() || entry.link.isEmpty())
            throw Error(QStringLiteral("%1:%2: expected \"Key<TAB>Link\"").arg(path).arg(n + 1));
        entries.push_back(std::move(entry));
    }
    return entries;
}

QByteArray formatSource(const std::vector<Entry>& entries)
{
    QByteArray out;
    for (size_t row = 0; row < entries.size(); ++row) {
        const Entry& entry = entries[row];
        if (!writable(entry.key) || !writable(entry.link))
            throw Error(QStringLiteral("Row %1 cannot be written as a source line: its Key or Link is empty "
                                       "or holds a tab or a line break")
                            .arg(row + 1));
        out += entry.key.toUtf8() + '\t' + entry.link.toUtf8() + '\n';
    }
    return out;
}

}  // namespace seerlex
