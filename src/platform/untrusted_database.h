#pragma once

#include <QtGlobal>

#include <chrono>

struct sqlite3;

namespace seerlex {

// SQLite's defences for a database file that comes from outside, applied to a connection that
// was just opened read-only: defensive mode, no trust in the file's schema (views and triggers
// may call only harmless functions), cell sizes checked as pages are read, the bounds of
// limitWork (sqlite_limits.h), and a quick check of the whole file before anything reads it.
// Throws Error when the file fails the check or a defence cannot be set.
void guardUntrusted(sqlite3* db, std::chrono::steady_clock::time_point& workUntil);

// What a recordset of such a file may hold in memory in all. Each value is bounded, but a table
// can compute its values (generated columns), so a file of kilobytes could otherwise fill
// gigabytes. The largest update file there may be, 32,768 records of the longest Key and Link,
// takes about 96 MiB.
inline constexpr qsizetype kMaxUntrustedReadBytes = qsizetype(128) << 20;

}  // namespace seerlex
