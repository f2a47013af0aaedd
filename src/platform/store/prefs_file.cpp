/*
 * Opens the store's SQLite file step by step and reports the first obstacle as a state. The file's
 * type and permissions are looked at before SQLite touches it. After that the integrity check, the
 * creation of the table and the check of its shape run inside one exclusive transaction, so no
 * other connection can change the file between them. The connection is handed out only after the
 * commit.
 */
#include "platform/store/prefs_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/store/prefs_table.h"

namespace engine {
namespace {

// Extended SQLite codes carry the primary code in their low byte, hence the mask:
// SQLITE_BUSY_SNAPSHOT is 517, or 2 * 256 + 5, and counts as SQLITE_BUSY, 5. Running out of memory
// or disk says nothing about the file, so it is kept apart from damage.
PrefsFileState StateAfter(int rc, bool fileExists) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PrefsFileState::Locked;
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return PrefsFileState::Unavailable;
        default:
            return fileExists ? PrefsFileState::Damaged : PrefsFileState::Unavailable;
    }
}

// Empty when SQLite finds the file sound.
std::string IntegrityProblem(sqlite3* db, int& rc) {
    SqliteStatement check = Prepare(db, "PRAGMA quick_check", rc);
    if (!check) return SqliteError(db, rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return SqliteError(db, rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = verdict ? verdict : "";
    // A step that worked leaves SQLITE_ROW in rc, which is no error code, so the verdict is turned
    // into one for the caller.
    rc = text == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    if (rc == SQLITE_OK) return {};
    // The report spans lines; a log line does not.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "integrity check: " + text;
}

}  // namespace

PrefsFileOpening OpenPrefsFile(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
    std::error_code ignored;
    const auto type = std::filesystem::status(file, ignored).type();
    // This has to be known before the open below, which creates a missing file; StateAfter needs
    // it to tell damage from a file that could not be made.
    bool existed = type != std::filesystem::file_type::not_found;
    PrefsFileOpening out;
    // SQLite would block for ever reading a pipe, and a device is no save either.
    if (existed && type != std::filesystem::file_type::regular && type != std::filesystem::file_type::directory) {
        out.state = PrefsFileState::Damaged;
        out.detail = "not a regular file";
        return out;
    }
    if (existed && type == std::filesystem::file_type::regular && access(file.c_str(), R_OK | W_OK) != 0 &&
        errno == EACCES) {
        out.state = PrefsFileState::Forbidden;
        out.detail = std::strerror(EACCES);
        return out;
    }
    int rc = SQLITE_OK;
    SqliteDb db = OpenSqlite(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    auto fail = [&](int code, std::string detail) {
        out.state = StateAfter(code, existed);
        out.detail = detail.empty() ? SqliteError(db.get(), code) : std::move(detail);
        return std::move(out);
    };
    if (rc != SQLITE_OK) return fail(rc, {});
    // SQLite may fall back to a read-only connection when it cannot open the file for writing, so
    // a successful open does not yet prove that writes will work.
    if (sqlite3_db_readonly(db.get(), "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
    sqlite3_busy_timeout(db.get(), static_cast<int>(busyTimeout.count()));
    // Set before the transaction, since in this mode the lock the transaction takes is kept after
    // its commit, for as long as the connection is open.
    if ((rc = Exec(db.get(), "PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK) return fail(rc, {});
    // A plain BEGIN would put off locking until the first access; this one takes the lock here,
    // waiting up to busyTimeout for another holder.
    if ((rc = Exec(db.get(), "BEGIN EXCLUSIVE")) != SQLITE_OK) return fail(rc, {});
    if (std::string problem = IntegrityProblem(db.get(), rc); !problem.empty()) return fail(rc, problem);
    if ((rc = Exec(db.get(), prefs_table::kCreate)) != SQLITE_OK) return fail(rc, {});
    // Adopted, such a table would refuse the game's writes one by one for the whole run.
    if (std::string foreign = prefs_table::ForeignShape(db.get()); !foreign.empty())
        return fail(SQLITE_CORRUPT, foreign);
    if ((rc = Exec(db.get(), "COMMIT")) != SQLITE_OK) return fail(rc, {});
    out.state = PrefsFileState::Ready;
    out.db = std::move(db);
    return out;
}

}  // namespace engine
