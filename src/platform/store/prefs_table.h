#pragma once
// The store's one table: a text key and a value that is an integer or a text.
#include <map>
#include <string>

#include "platform/store/prefs.h"
#include "platform/store/sqlite_handle.h"

namespace engine::prefs_table {

#define RB_PREFS_TABLE "prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID"
inline constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS " RB_PREFS_TABLE;
// How SQLite keeps the table's definition once made: a table of another shape (a strict one,
// other columns, another key) is not ours, whatever its name.
inline constexpr const char* kDefinition = "CREATE TABLE " RB_PREFS_TABLE;
#undef RB_PREFS_TABLE
inline constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
inline constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

using Rows = std::map<std::string, PrefValue>;

int BindText(sqlite3_stmt* statement, int index, const std::string& text);
int BindValue(sqlite3_stmt* statement, int index, const PrefValue& value);
// An integer outside 32 bits, a real or a blob (put there by something else) is no value the
// game can read: it comes back as std::monostate.
PrefValue ColumnValue(sqlite3_stmt* statement, int column);
// Empty when the file's "prefs" table is the game's, made by kCreate and with nothing of its
// own on it (a trigger or an index could refuse the game's writes); else what is foreign.
std::string ForeignShape(sqlite3* db);
// Every row that can still be read, scanning from both ends so that one damaged page in the
// middle costs only the rows on it.
Rows ReadableRows(sqlite3* db);

}  // namespace engine::prefs_table
