#pragma once

namespace seerlex {

// The kind SQLite gives the dictionary's table (`table`, `view`, `virtual`), as one row; no row
// where there is none. On SQLite alone, so that the tool's quick search asks it the same way.
inline constexpr char kPsychicTableKindQuery[] =
    "SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = 'psychic' COLLATE NOCASE";

}  // namespace seerlex
