#pragma once

#include <QString>
#include <stdexcept>

namespace seerlex {

// The one exception type of the program: every failure carries a text a user can read.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// A file that is no whole database (damaged, cut short, not SQLite's): any step on it fails,
// reading or writing, and what helps is another file, not another try.
class DamagedFile : public Error {
public:
    using Error::Error;
};

// A file that asks more of its reader than is allowed: a value too long, more than memory allows
// in all, or a read that goes on too long. The file may be sound; it is refused for its size.
class ReadLimitReached : public Error {
public:
    using Error::Error;
};

}  // namespace seerlex
