#pragma once

#include <chrono>

struct sqlite3;

namespace seerlex {

// The longest value, in bytes, that a file read within these bounds may hold.
inline constexpr int kMaxValueBytes = 64 * 1024;

// Bounds on what a database file that did not come from this program can make SQLite do, set on
// a connection just opened: each value at most 64 KiB, at most 64 columns to a table, LIKE and
// GLOB patterns of the file's own expressions at most 256 characters, SQLite's memory for the
// whole process at most 64 MiB from then on, and the work done on the file at most 10 seconds:
// past `workUntil` (set here, kept by the caller as long as the connection) every statement
// fails, interrupted. On SQLite alone, so that the tool's quick search has them too.
void limitWork(sqlite3* db, std::chrono::steady_clock::time_point& workUntil);

}  // namespace seerlex
