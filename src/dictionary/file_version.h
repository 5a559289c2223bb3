#pragma once

#include <QString>

#include <sys/stat.h>

namespace seerlex {

// What tells one version of a file from another at a path: a replaced file (every write of a
// dictionary here, and a package upgrade, puts a new file in place) has a new inode; one written
// in place a new change time, which, unlike the modification time, no tool can set back.
struct FileVersion {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};

    static FileVersion of(const QString& path);  // links followed
    bool operator==(const FileVersion& other) const;
    // One line of text, to be kept and compared with a later version's.
    QString toString() const;
};

}  // namespace seerlex
