#include "file_version.h"

#include <QFile>

namespace seerlex {

FileVersion FileVersion::of(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_ctim};
}

bool FileVersion::operator==(const FileVersion& other) const { return toString() == other.toString(); }

QString FileVersion::toString() const
{
    if (!exists)
        return {};
    return QStringLiteral("%1:%2:%3.%4:%5")
        .arg(device)
        .arg(inode)
        .arg(changed.tv_sec)
        .arg(changed.tv_nsec, 9, 10, QLatin1Char('0'))
        .arg(size);
}

}  // namespace seerlex
