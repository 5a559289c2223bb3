#include "source_file.h"

#include "platform/error.h"

#include <QFile>

namespace seerlex {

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
        if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty() || lines[n].contains('\r'))
            throw Error(QStringLiteral("%1:%2: expected \"Key<TAB>Link\"").arg(path).arg(n + 1));
        entries.push_back({QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1])});
    }
    return entries;
}

QByteArray formatSource(const std::vector<Entry>& entries)
{
    QByteArray out;
    for (const Entry& entry : entries)
        out += entry.key.toUtf8() + '\t' + entry.link.toUtf8() + '\n';
    return out;
}

}  // namespace seerlex
