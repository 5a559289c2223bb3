#include "quick_search.h"

#include "dictionary/ascii_matching.h"
#include "dictionary/table_kind_query.h"
#include "platform/sqlite_limits.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>

namespace seerlex {

namespace {

struct Search {
    bool wildcard = false;
    std::string term;
    const char* path = nullptr;
};

// Only the plain forms: with an option elsewhere, "--", or an operand that begins with "-" (which
// may be "--help"), the commands read the line.
std::optional<Search> plainSearch(int argc, char** argv)
{
    if (argc < 4 || argc > 5 || std::string_view(argv[1]) != "search")
        return std::nullopt;
    Search search;
    if (argc == 5) {
        const std::string_view mode = argv[2];
        search.wildcard = mode == "--wildcard";
        if (!search.wildcard && mode != "--exact")
            return std::nullopt;
    }
    const std::string_view box = argv[argc - 2];
    search.path = argv[argc - 1];
    if (box.starts_with('-') || std::string_view(search.path).starts_with('-'))
        return std::nullopt;
    // A box of nothing but spaces is refused, with the commands' message.
    if (box.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    auto term = ascii::searchTerm(search.wildcard, box);
    if (!term)
        return std::nullopt;
    search.term = std::move(*term);
    return search;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view textOf(sqlite3_value* value)
{
    return {reinterpret_cast<const char*>(sqlite3_value_text(value)), std::size_t(sqlite3_value_bytes(value))};
}

std::string_view firstColumnOf(sqlite3_stmt* row)
{
    return {reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), std::size_t(sqlite3_column_bytes(row, 0))};
}

// The search's test of a key, as an SQL function; it stops the query when the key needs the
// Unicode rules.
void keyPasses(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const int type = sqlite3_value_type(arguments[0]);
    if (type == SQLITE_NULL || type == SQLITE_BLOB) {
        sqlite3_result_int(context, 0);
        return;
    }
    const auto& search = *static_cast<const Search*>(sqlite3_user_data(context));
    const std::string_view key = textOf(arguments[0]);
    const ascii::Answer answer = search.wildcard ? ascii::keyHolds(key, search.term) : ascii::keyBegins(key, search.term);
    if (answer == ascii::Answer::AskUnicode)
        sqlite3_result_error(context, "the key is not ASCII", -1);
    else
        sqlite3_result_int(context, answer == ascii::Answer::Yes ? 1 : 0);
}

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Whether the psychic table holds its rows: a view could make rows without end, and the commands
// refuse it, saying so.
bool storesItsRows(sqlite3* db)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, kPsychicTableKindQuery, -1, &prepared, nullptr) != SQLITE_OK)
        return false;
    const Statement statement(prepared, sqlite3_finalize);
    return sqlite3_step(statement.get()) == SQLITE_ROW && firstColumnOf(statement.get()) == "table";
}

}  // namespace

// The file is opened and read as the search command opens and reads it.
std::optional<std::string> quickSearch(int argc, char** argv)
{
    std::optional<Search> search = plainSearch(argc, argv);
    if (!search)
        return std::nullopt;
    // Not a FIFO, which would hold the search waiting for a writer. A name that begins with
    // "file:" would be taken for an address.
    struct stat file;
    if (std::string_view(search->path).starts_with("file:") || stat(search->path, &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    std::chrono::steady_clock::time_point workUntil;  // outlives the connection that asks for it
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(search->path, &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const Database db(opened, sqlite3_close_v2);
    if (status != SQLITE_OK)
        return std::nullopt;
    sqlite3_busy_timeout(db.get(), 2000);
    // A limit reached ends the quick search: the commands then say what it was.
    limitWork(db.get(), workUntil);
    sqlite3_stmt* prepared = nullptr;
    if (!storesItsRows(db.get())
        || sqlite3_exec(db.get(), "PRAGMA mmap_size=1073741824", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(db.get(), "key_passes", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                      &*search, keyPasses, nullptr, nullptr, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v2(db.get(), "Select Key from psychic Not Indexed where key_passes(Key)", -1, &prepared, nullptr) != SQLITE_OK)
        return std::nullopt;
    const Statement statement(prepared, sqlite3_finalize);
    std::string listed;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const std::string_view key = firstColumnOf(statement.get());
        // A key that is not ASCII is listed with its bytes made valid UTF-8, as the commands do it.
        if (!isAscii(key))
            return std::nullopt;
        listed.append(key).append(1, '\n');
    }
    if (step != SQLITE_DONE || listed.empty())
        return std::nullopt;
    return listed;
}

}  // namespace seerlex
