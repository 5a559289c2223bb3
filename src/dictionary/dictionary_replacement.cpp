#include "dictionary_replacement.h"

#include "mod_db.h"

#include "platform/error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace seerlex {

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The file a path finally names, its symbolic links followed; a path that names nothing yet
// keeps its own name in its folder (with the folder's links followed). A loop of links is an error.
QString finalTarget(const QString& path)
{
    constexpr int kMostLinks = 40;  // as the kernel allows in one path
    QFileInfo info(path);
    for (int links = 0; !info.exists() && info.isSymLink(); ++links) {
        if (links == kMostLinks)
            throw Error(QStringLiteral("\"%1\": too many levels of symbolic links").arg(path));
        info.setFile(info.symLinkTarget());
    }
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A scratch file nobody holds any more, and older than any replacement takes, was left by one
// that was killed. Only this user's regular files with the scratch files' name are looked at.
void removeAbandonedScratches(const QString& folder, const QString& prefix)
{
    constexpr time_t kOldEnough = 10 * 60;
    const QByteArray start = native(prefix);
    DIR* dir = ::opendir(native(folder).constData());
    if (!dir)
        return;
    const int at = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        struct stat named {};
        if (name.size() != start.size() + 6 || !name.startsWith(start)
            || ::fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)
            || named.st_uid != ::geteuid() || std::time(nullptr) - named.st_mtime <= kOldEnough)
            continue;
        const int fd = ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {};
        // Still the file looked at, and no replacement holds it.
        if (::fstat(fd, &held) == 0 && sameFile(held, named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named))
            ::unlinkat(at, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Renames `from` to `to` only if no file has appeared at `to` meanwhile; 0, or -1 and errno.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // NFS, eCryptfs and many FUSE file systems know no such rename. A hard link, which is never
    // made over a file, gives the same promise.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST) {
        // Over NFS a link the server made is answered "exists" when the request went twice: the
        // name then leads to this very file.
        struct stat made {};
        struct stat named {};
        if (::stat(from.constData(), &made) == 0 && ::stat(to.constData(), &named) == 0 && sameFile(made, named)) {
            ::unlink(from.constData());
            return 0;
        }
        errno = EEXIST;
        return -1;
    }
    // Nor hard links (FAT, some FUSE): a look just before the rename leaves only a moment's gap.
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS)
        return -1;
    struct stat there {};
    if (::lstat(to.constData(), &there) == 0) {
        errno = EEXIST;
        return -1;
    }
    return errno == ENOENT ? std::rename(from.constData(), to.constData()) : -1;
}

// Whether a file this process makes may be given the owner of `old`, as the new version of a
// dictionary is: a group's shared file that another user owns may be written by its members,
// but not replaced by them.
bool mayGiveOwnerOf(const struct stat& old) { return ::geteuid() == 0 || old.st_uid == ::geteuid(); }

mode_t currentUmask()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

void copyBytes(int from, int to, const QString& source)
{
    char buffer[1 << 16];
    if (::lseek(from, 0, SEEK_SET) != 0)
        throw Error(QStringLiteral("Cannot read \"%1\": %2").arg(source, systemError()));
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Error(QStringLiteral("Cannot read \"%1\": %2").arg(source, systemError()));
        if (got == 0)
            return;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                throw Error(QStringLiteral("Cannot write a copy of \"%1\": %2").arg(source, systemError()));
            done += put;
        }
    }
}

QString journalMode(Connection& connection)
{
    std::unique_ptr<Recordset> mode;
    OpenRecordset(mode, connection, QStringLiteral("PRAGMA journal_mode"));
    return mode->RecordCount() == 0 ? QString() : mode->Field(QStringLiteral("journal_mode")).toString();
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;  // the rename stands; only its durability across a power cut is not waited for
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DictionaryReplacement::Hold::~Hold()
{
    if (connection)
        connection.reset();  // ends the transaction without a change
    if (fd >= 0)
        ::close(fd);
}

// The file is opened first and then held; when the path names another file by then (a
// replacement by another writer came in between), the newer file is held instead.
void DictionaryReplacement::hold(Hold& held, const QString& path, bool write)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        Hold next;
        // Opened for writing when it is to be replaced, so that a file this user may not write
        // is refused at once, also where SQLite would take the lock on a read-only file.
        next.fd = ::open(native(path).constData(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (next.fd < 0) {
            const QString why = systemError();
            OpenConnection(next.connection, path);  // SQLite's own words, when it cannot open it either
            throw Error(QStringLiteral("Cannot open \"%1\": %2").arg(path, why));
        }
        OpenConnection(next.connection, path);
        // A write-ahead log beside the file can hold rows that its bytes lack, which a copy of the
        // bytes would miss, and a log that outlives its file is replayed over the next one put in
        // its place. Going back to a rollback journal folds the log into the file; that needs the
        // file to be writable and open in no other program.
        if (journalMode(*next.connection) == u"wal") {
            try {
                next.connection->Execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
            } catch (const Error& error) {
                // A file only copied need not be changed: it is copied through SQLite, which reads
                // its log (the system's dictionary, which a user may not write).
                if (write)
                    throw Error(QStringLiteral("\"%1\" keeps changes in a write-ahead log that cannot be folded into it now: %2")
                                    .arg(path, error.text()));
                next.logKept = true;
            }
        }
        if (write) {
            next.connection->BeginTrans();
        } else {
            next.connection->Execute(QStringLiteral("BEGIN"));
            next.connection->Execute(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
        }
        struct stat opened {};
        struct stat now {};
        if (::fstat(next.fd, &opened) != 0)
            throw Error(QStringLiteral("Cannot read \"%1\": %2").arg(path, systemError()));
        if (::stat(native(path).constData(), &now) == 0 && sameFile(opened, now)) {
            std::swap(held.connection, next.connection);
            std::swap(held.fd, next.fd);
            held.logKept = next.logKept;
            return;
        }
    }
    throw Error(QStringLiteral("\"%1\" keeps being replaced by another program").arg(path));
}

DictionaryReplacement::DictionaryReplacement(const QString& target, const QString& copyOf, Existing existing)
    : target_(finalTarget(target))
{
    targetExisted_ = QFileInfo::exists(target_);
    const bool keep = targetExisted_ && existing != Existing::Fresh;
    if (keep) {
        hold(targetHold_, target_, true);
    } else if (targetExisted_ && isDatabaseFile(target_) && ::access(native(target_).constData(), R_OK | W_OK) == 0) {
        // Even a dictionary made anew holds the one it replaces, so that no other writer's change
        // is lost in between and no journal or log of the old file is rolled onto the new one. A
        // damaged file, or one this user may not write, is replaced as it is, as before.
        try {
            hold(targetHold_, target_, true);
        } catch (const DamagedFile&) {
        }
    }
    const Hold* source = nullptr;
    if (!copyOf.isEmpty()) {
        const QString from = finalTarget(copyOf);
        if (keep && (from == target_ || existing == Existing::Extend)) {
            source = &targetHold_;
        } else {
            hold(sourceHold_, from, false);
            source = &sourceHold_;
        }
    }
    createScratch(existing);
    try {
        if (source && source->logKept)
            source->connection->CopyInto(scratch_);
        else if (source)
            copyBytes(source->fd, scratchFd_, source == &targetHold_ ? target_ : copyOf);
    } catch (...) {
        ::close(scratchFd_);
        ::unlink(native(scratch_).constData());
        throw;
    }
}

// Hidden beside the target, so the rename stays within one file system, and locked for as long
// as this replacement has it open.
void DictionaryReplacement::createScratch(Existing existing)
{
    const QString folder = folderOf(target_);
    // A name no user or other tool gives a file: a scratch file of ours, whoever made it.
    const QString prefix = QStringLiteral(".") + QFileInfo(target_).fileName() + QStringLiteral(".seerlex-new-");
    removeAbandonedScratches(folder, prefix);
    QByteArray name = native(folder + u'/' + prefix + QStringLiteral("XXXXXX"));
    scratchFd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (scratchFd_ < 0)
        throw Error(QStringLiteral("Cannot create a file in \"%1\": %2").arg(folder, systemError()));
    ::flock(scratchFd_, LOCK_EX | LOCK_NB);  // a new file: no one else holds it
    scratch_ = QFile::decodeName(name);
    struct stat old {};
    const bool keepOld = targetHold_.fd >= 0 ? ::fstat(targetHold_.fd, &old) == 0
                                             : targetExisted_ && ::stat(native(target_).constData(), &old) == 0;
    const mode_t mode = keepOld ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    bool ok = ::fchmod(scratchFd_, mode) == 0;
    // A file made anew by a user who may not give it away is that user's; so is the group of
    // this user's own file where it is a group the user is no longer in. What the old group might
    // do is not given to the user's group.
    if (ok && keepOld && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        ok = ::fchown(scratchFd_, old.st_uid, old.st_gid) == 0
             || (errno == EPERM && (existing == Existing::Fresh || old.st_uid == ::geteuid())
                 && ::fchmod(scratchFd_, mode & ~mode_t(070)) == 0);
    if (!ok) {
        const QString why = systemError();
        ::close(scratchFd_);
        ::unlink(name.constData());
        throw Error(QStringLiteral("Cannot give the new \"%1\" the mode and owner of the old one: %2").arg(target_, why));
    }
}

DictionaryReplacement::~DictionaryReplacement()
{
    if (scratchFd_ >= 0)
        ::close(scratchFd_);
    if (!committed_ && !scratch_.isEmpty())
        ::unlink(native(scratch_).constData());
}

void DictionaryReplacement::openScratch(std::unique_ptr<Connection>& connection) const
{
    OpenConnection(connection, scratch_);
    connection->Execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    connection->Execute(QStringLiteral("PRAGMA synchronous = OFF"));
}

Connection& DictionaryReplacement::heldTarget() const
{
    if (!targetHold_.connection)
        throw Error(QStringLiteral("\"%1\" is not held").arg(target_));
    return *targetHold_.connection;
}

void DictionaryReplacement::commit()
{
    if (::fsync(scratchFd_) != 0)
        throw Error(QStringLiteral("Cannot write \"%1\": %2").arg(scratch_, systemError()));
    const QByteArray from = native(scratch_);
    const QByteArray to = native(target_);
    // A file replaced without being held may have a journal or log beside it that would be rolled
    // onto the new file.
    if (targetExisted_ && targetHold_.fd < 0)
        for (const char* side : {"-journal", "-wal", "-shm"})
            ::unlink((to + side).constData());
    const int renamed = targetExisted_ ? std::rename(from.constData(), to.constData()) : renameWithoutReplacing(from, to);
    if (renamed != 0)
        throw Error(QStringLiteral("Cannot replace \"%1\": %2").arg(target_, systemError()));
    committed_ = true;
    syncFolder(folderOf(target_));
}

bool canReplaceDictionary(const QString& path)
{
    const QString target = finalTarget(path);
    struct stat old {};
    return ::faccessat(AT_FDCWD, native(target).constData(), W_OK, AT_EACCESS) == 0
           && ::faccessat(AT_FDCWD, native(folderOf(target)).constData(), W_OK | X_OK, AT_EACCESS) == 0
           && ::stat(native(target).constData(), &old) == 0 && mayGiveOwnerOf(old);
}

}  // namespace seerlex
