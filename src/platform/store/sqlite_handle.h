#pragma once
// Owning handles for SQLite connections and statements.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// `rc` receives SQLite's result; the handle is null when nothing could be opened.
SqliteDb OpenSqlite(const std::filesystem::path& file, int flags, int& rc);
// Null when the SQL does not compile against this database.
SqliteStatement Prepare(sqlite3* db, const char* sql, int& rc);
int Exec(sqlite3* db, const char* sql);
// SQLite's own words for the last failure on `db`, or for `rc` when there is no connection.
std::string SqliteError(sqlite3* db, int rc);

}  // namespace engine
