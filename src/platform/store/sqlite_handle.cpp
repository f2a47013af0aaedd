/*
 * Wraps SQLite's C calls so that connections and statements are released by their handles.
 */
#include "platform/store/sqlite_handle.h"

namespace engine {

SqliteDb OpenSqlite(const std::filesystem::path& file, int flags, int& rc) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it must still be closed,
    // so callers judge success by rc and not by the handle.
    SqliteDb db(raw);
    if (db) sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

SqliteStatement Prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (rc != SQLITE_OK) statement.reset();
    return statement;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string SqliteError(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

}  // namespace engine
