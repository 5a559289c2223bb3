#include "sqlite_limits.h"

#include <sqlite3.h>

namespace seerlex {

namespace {

// More columns than any table of ours has, far fewer than SQLite's own bound: a file's columns
// take no room in it when empty, but each is a cell of every row read.
constexpr int kMaxColumns = 64;
// Our own statements take no LIKE or GLOB pattern; one in a file's schema (a generated column, a
// view), matched against long values, costs time that grows with the product of the lengths, and
// SQLite allows 50,000 characters.
constexpr int kMaxPatternCharacters = 256;
// A file's schema is parsed whole before anything can look at it, and one of 92 MB of views took
// 2.5 GB. The program's own use is a few MiB: merging the largest update there may be into the
// largest dictionary took 2.1 MiB at the most.
constexpr sqlite3_int64 kMaxHeapBytes = 64LL * 1024 * 1024;
// The longest that opening and checking such a file may take, and reading what it holds.
constexpr std::chrono::seconds kMaxWork{10};

}  // namespace

void limitWork(sqlite3* db, std::chrono::steady_clock::time_point& workUntil)
{
    sqlite3_hard_heap_limit64(kMaxHeapBytes);
    // No value of such a file is longer than this; SQLite refuses to make a longer one.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, kMaxColumns);
    sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kMaxPatternCharacters);
    // SQLite asks every few hundred steps of its engine whether to go on; past the time allowed,
    // what runs is interrupted with an error. One step of a file's own expressions (a function of
    // values of 64 KiB) can take a good part of a second: the question comes often enough that
    // such steps do not run for long past the limit.
    workUntil = std::chrono::steady_clock::now() + kMaxWork;
    sqlite3_progress_handler(
        db, 256,
        [](void* until) {
            return std::chrono::steady_clock::now() > *static_cast<std::chrono::steady_clock::time_point*>(until) ? 1 : 0;
        },
        &workUntil);
}

}  // namespace seerlex
