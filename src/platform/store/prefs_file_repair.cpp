/*
 * Replaces a store file by renames, so that the files found on disk show how far a repair got. A
 * normal repair commits the fresh file before it touches the damaged one; the next start can then
 * judge from the names present whether to carry on or clean up. The damaged file is not read here:
 * the rows to keep are handed in. File errors come back as text.
 */
#include "platform/store/prefs_file_repair.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "platform/store/prefs_file_rescue.h"

namespace engine {
namespace {

// The journal goes too, since SQLite could otherwise roll it back into the next file built under
// the same name.
void RemoveWithJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(WithSuffix(file, "-journal"), ignored);
}

// A rename lasts through a power cut only once its directory is on disk.
void SyncDirectory(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which stands for the current directory.
    std::filesystem::path directory = file.parent_path().empty() ? "." : file.parent_path();
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Empty when the fresh file holds every salvaged row, committed.
std::string BuildFresh(const std::filesystem::path& fresh, const prefs_table::Rows& rows) {
    int rc = SQLITE_OK;
    SqliteDb db = OpenSqlite(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    if (rc != SQLITE_OK) return SqliteError(db.get(), rc);
    // The table and its rows go in as one transaction, so a kill on the way leaves no half-filled
    // file that could pass for a finished one.
    if ((rc = Exec(db.get(), "BEGIN IMMEDIATE")) != SQLITE_OK) return SqliteError(db.get(), rc);
    if ((rc = Exec(db.get(), prefs_table::kCreate)) != SQLITE_OK) return SqliteError(db.get(), rc);
    SqliteStatement upsert = Prepare(db.get(), prefs_table::kUpsert, rc);
    if (!upsert) return SqliteError(db.get(), rc);
    for (const auto& [key, value] : rows) {
        // A value of neither kind (a real or a blob someone else wrote) reads as the default
        // anyway, and the table takes no null: the copy aside keeps it.
        if (std::holds_alternative<std::monostate>(value)) continue;
        rc = prefs_table::BindText(upsert.get(), 1, key);
        if (rc == SQLITE_OK) rc = prefs_table::BindValue(upsert.get(), 2, value);
        if (rc == SQLITE_OK) rc = sqlite3_step(upsert.get());
        // A failed bind skips the steps after it and keeps its own code, so this one test covers
        // both binds and the step.
        if (rc != SQLITE_DONE) return SqliteError(db.get(), rc);
        sqlite3_reset(upsert.get());
    }
    if ((rc = Exec(db.get(), "COMMIT")) != SQLITE_OK) return SqliteError(db.get(), rc);
    return {};
}

// A finished fresh file opens without a journal to roll back and holds the store's table.
bool Finished(const std::filesystem::path& fresh) {
    std::error_code ec;
    if (std::filesystem::exists(WithSuffix(fresh, "-journal"), ec)) return false;
    int rc = SQLITE_OK;
    SqliteDb db = OpenSqlite(fresh, SQLITE_OPEN_READONLY, rc);
    if (rc != SQLITE_OK) return false;
    // Preparing looks the table up in the schema, so it fails when the table is missing, without
    // any row being read.
    return Prepare(db.get(), prefs_table::kSelect, rc) != nullptr;
}

}  // namespace

std::filesystem::path RepairFileName(const std::filesystem::path& file) { return WithSuffix(file, ".repair"); }

PrefsRepair RepairPrefsFile(const std::filesystem::path& file, const prefs_table::Rows& salvaged) {
    PrefsRepair out;
    const std::filesystem::path fresh = RepairFileName(file);
    // Leftovers of an earlier attempt are cleared first, or their rows would mix with the salvaged
    // ones.
    RemoveWithJournal(fresh);
    if (std::string problem = BuildFresh(fresh, salvaged); !problem.empty()) {
        RemoveWithJournal(fresh);
        out.error = "cannot make a fresh file: " + problem;
        return out;
    }
    out.aside = MoveAside(file, out.error);
    if (!out.aside) {
        RemoveWithJournal(fresh);
        return out;
    }
    std::error_code ec;
    RenameNoReplace(fresh, file, ec);
    // Unlike the failures above, this one keeps the fresh file: the damaged file is already aside,
    // and FinishInterruptedRepair can still move the fresh one in later.
    if (ec) {
        out.error = "cannot move the fresh file " + fresh.string() + " into place: " + ec.message();
        return out;
    }
    SyncDirectory(file);
    out.done = true;
    return out;
}

bool FinishInterruptedRepair(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path fresh = RepairFileName(file);
    std::error_code ec;
    if (!std::filesystem::exists(fresh, ec)) return false;
    // When something already bears the store's name, the repair file is dropped even if it is
    // finished. The link itself is examined, so a dangling one counts as present.
    bool fileThere = std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
    if (fileThere || !Finished(fresh)) {
        RemoveWithJournal(fresh);
        return false;
    }
    // Journals still under the store's name must go before the rename, or SQLite could apply them
    // to the fresh file. A failure here sets the error, while having nothing to finish returns
    // false and leaves it untouched.
    if (!MoveOrphanJournalsAside(file, error)) return false;
    RenameNoReplace(fresh, file, ec);
    if (ec) {
        error = "cannot move " + fresh.string() + " into place: " + ec.message();
        return false;
    }
    SyncDirectory(file);
    return true;
}

}  // namespace engine
