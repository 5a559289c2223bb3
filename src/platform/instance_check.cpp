#include "instance_check.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace seerlex {

LockFileInstanceCheck::~LockFileInstanceCheck()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

namespace {

// The lock file in a folder, opened (made if need be) and the user's, or -1.
int openLockFile(const QString& folder)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QByteArray id = QCryptographicHash::hash(program.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The user's id in the name: the temporary folder is shared by every user.
    const QString path = QDir(folder).filePath(QStringLiteral("%1-%2-%3.lock")
                                                   .arg(QFileInfo(program).completeBaseName(), QString::fromLatin1(id))
                                                   .arg(::geteuid()));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // In a folder others may write (the temporary folder), a file someone else made proves nothing.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool LockFileInstanceCheck::anotherRunning()
{
    if (lockFd_ >= 0)
        return false;  // this process holds it already
    // The runtime folder, or where no lock can be had there (a read-only folder, a file another
    // user's, a file system without locks), the temporary folder: every copy of the program meets
    // the same failure and takes the same second place.
    for (const QString& folder : {QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QDir::tempPath()}) {
        const int fd = folder.isEmpty() ? -1 : openLockFile(folder);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lockFd_ = fd;
            return false;
        }
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (held)
            return true;
    }
    return false;  // no lock to be had: nothing says another copy runs
}

}  // namespace seerlex
