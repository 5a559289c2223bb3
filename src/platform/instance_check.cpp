#include "instance_check.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace seerlex {

bool LockFileInstanceCheck::anotherRunning()
{
    if (lock_)
        return false;  // this process holds it already
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString program = QCoreApplication::applicationFilePath();
    const QByteArray id = QCryptographicHash::hash(program.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    auto lock = std::make_unique<QLockFile>(
        QDir(folder).filePath(QFileInfo(program).completeBaseName() + QLatin1Char('-') + QString::fromLatin1(id) + QStringLiteral(".lock")));
    // Stale only when its process is gone, however old it is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError;
    lock_ = std::move(lock);
    return false;
}

}  // namespace seerlex
