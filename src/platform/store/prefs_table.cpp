/*
 * Carries keys and values between SQLite statements and PrefValue, checks the table's schema and
 * gathers rows from a file that may be damaged. The bind functions hand SQLite's result code back
 * to the caller, while the row scan ends quietly at a failure and keeps what it has.
 */
#include "platform/store/prefs_table.h"

#include <limits>

namespace engine::prefs_table {
namespace {
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count keeps text with embedded NULs whole. It is asked for after the text, since
    // fetching the text may convert the value and change its size.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

void ReadUntilFailure(sqlite3* db, const char* sql, Rows& rows) {
    int rc = SQLITE_OK;
    SqliteStatement scan = Prepare(db, sql, rc);
    if (!scan) return;
    // An error ends the loop just as the last row does. The first value found for a key stays, so
    // a second scan only adds rows.
    while (sqlite3_step(scan.get()) == SQLITE_ROW)
        if (sqlite3_column_type(scan.get(), 0) == SQLITE_TEXT)
            rows.try_emplace(ColumnText(scan.get(), 0), ColumnValue(scan.get(), 1));
}
}  // namespace

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value)) return BindText(statement, index, *text);
    // The value column is NOT NULL, so an upsert bound this way is refused when it is stepped.
    return sqlite3_bind_null(statement, index);
}

PrefValue ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 number = sqlite3_column_int64(statement, column);
            // 2147483647 still passes; 2147483648 would wrap in the cast below, so it is given up
            // instead.
            if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
                return std::monostate{};
            return static_cast<std::int32_t>(number);
        }
        case SQLITE_TEXT:
            return ColumnText(statement, column);
        default:
            return std::monostate{};
    }
}

std::string ForeignShape(sqlite3* db) {
    int rc = SQLITE_OK;
    SqliteStatement objects =
        Prepare(db, "SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = 'prefs' COLLATE NOCASE", rc);
    if (!objects) return SqliteError(db, rc);
    std::string foreign;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string type = ColumnText(objects.get(), 0);
        if (type == "table" && ColumnText(objects.get(), 2) == kDefinition) continue;
        foreign += (foreign.empty() ? "" : ", ") + type + " " + ColumnText(objects.get(), 1);
    }
    if (rc != SQLITE_DONE) return SqliteError(db, rc);
    return foreign.empty() ? "" : "not the game's table: " + foreign;
}

Rows ReadableRows(sqlite3* db) {
    Rows rows;
    // With keys 1 to 100 and 41 to 50 unreadable, this scan stops after 40 and the next one comes
    // down to 51.
    ReadUntilFailure(db, "SELECT key, value FROM prefs ORDER BY key ASC", rows);
    ReadUntilFailure(db, "SELECT key, value FROM prefs ORDER BY key DESC", rows);
    return rows;
}

}  // namespace engine::prefs_table
