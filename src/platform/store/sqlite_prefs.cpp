/*
 * Keeps preferences in a SQLite file, with a map in memory for what the file did not take. The
 * constructor finishes any interrupted repair, opens the file and either adopts the connection,
 * rescues a damaged file or leaves db_ null, which turns the store into a memory one. Reads look
 * in unsaved_ before the file, and a write lands in one or the other. During a batch, written
 * values are also copied to batched_, so that a failed commit can hand them to unsaved_.
 */
#include "platform/store/sqlite_prefs.h"

#include "platform/store/prefs_file.h"
#include "platform/store/prefs_file_repair.h"
#include "platform/store/prefs_file_rescue.h"

namespace engine {
namespace {
// Leaves a statement ready for its next use, whatever happened to this one.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;
    // A statement stopped on a row keeps its read transaction open until it is reset. Resetting
    // keeps the bound values, so they are cleared separately.
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_;
};
}  // namespace

SqlitePrefs::SqlitePrefs(std::filesystem::path file, Log& log, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), log_(log) {
    std::string unfinished;
    // This must come before the file is opened: a killed run can leave no file under this name,
    // with the values only in the finished repair file.
    if (FinishInterruptedRepair(file_, unfinished))
        log_.Problem("Saved progress " + file_.string(), " was being repaired when the game stopped; the repair is finished");
    else if (!unfinished.empty())
        log_.Problem("Saved progress " + file_.string(), " was being repaired when the game stopped and cannot be finished (",
                   unfinished, ")");
    PrefsFileOpening opening = OpenPrefsFile(file_, busyTimeout);
    switch (opening.state) {
        case PrefsFileState::Ready:
            Adopt(std::move(opening.db));
            return;
        case PrefsFileState::Locked:
            log_.Problem("Saved progress " + file_.string(), " is locked by another running copy of the game (",
                       opening.detail, "); progress will not be saved");
            return;
        case PrefsFileState::Unavailable:
            log_.Problem("Saved progress " + file_.string(), " cannot be opened (", opening.detail,
                       "); progress will not be saved");
            return;
        case PrefsFileState::Forbidden:
            // With db_ null, Read serves these values from unsaved_ and Write replaces them there,
            // so the file stays untouched.
            unsaved_ = SalvagePrefsFile(file_);
            log_.Problem("Saved progress " + file_.string(), " cannot be read or written (", opening.detail,
                       "); this run plays from memory with the ", unsaved_.size(),
                       " values it could read and leaves the file as it is");
            return;
        case PrefsFileState::Damaged:
            Rescue(opening.detail, busyTimeout);
            return;
    }
}

void SqlitePrefs::Rescue(const std::string& problem, std::chrono::milliseconds busyTimeout) {
    // The values have to be read first, because the repair moves the file away from this name and
    // needs them to fill the fresh one.
    prefs_table::Rows salvaged = SalvagePrefsFile(file_);
    PrefsRepair repair = RepairPrefsFile(file_, salvaged);
    if (!repair.done) {
        log_.Problem("Saved progress " + file_.string(), " cannot be read (", problem, ") nor repaired (", repair.error,
                   "); progress will not be saved");
        unsaved_ = std::move(salvaged);
        return;
    }
    log_.Problem("Saved progress " + file_.string(), " could not be read (", problem, "); moved it to ",
               repair.aside->string(), " and started afresh with the ", salvaged.size(), " values still readable");
    PrefsFileOpening fresh = OpenPrefsFile(file_, busyTimeout);
    if (fresh.state != PrefsFileState::Ready) {
        log_.Problem("Saved progress " + file_.string(), " cannot be opened after its repair (", fresh.detail,
                   "); progress will not be saved");
        unsaved_ = std::move(salvaged);
        return;
    }
    Adopt(std::move(fresh.db));
    // After a successful Adopt the fresh file already holds the salvaged values; they are needed
    // in memory only when Adopt left db_ null.
    if (!db_) unsaved_ = std::move(salvaged);
}

void SqlitePrefs::Adopt(SqliteDb db) {
    int rc = SQLITE_OK;
    // Compiling both statements also proves that the table has the columns they use. The second is
    // skipped if the first fails, so rc still belongs to the failure, and db_ is set only when
    // both are ready.
    select_ = Prepare(db.get(), prefs_table::kSelect, rc);
    if (select_) upsert_ = Prepare(db.get(), prefs_table::kUpsert, rc);
    if (select_ && upsert_) {
        db_ = std::move(db);
        return;
    }
    log_.Problem("Saved progress " + file_.string(), " cannot be used (", SqliteError(db.get(), rc),
               "); progress will not be saved");
    select_.reset();
    upsert_.reset();
}

std::optional<PrefValue> SqlitePrefs::Read(const std::string& key) {
    // A value here is newer than the file's or could not be stored there, so it has to win over
    // the row on disk.
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    if (!db_) return std::nullopt;
    ResetOnExit reset(select_.get());
    int rc = prefs_table::BindText(select_.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) return prefs_table::ColumnValue(select_.get(), 0);
    if (rc != SQLITE_DONE)
        log_.Problem("Could not read " + key, " from ", file_.string(), ": ", SqliteError(db_.get(), rc));
    return std::nullopt;
}

void SqlitePrefs::BeginBatch() {
    if (!db_ || batched_) return;
    // IMMEDIATE asks for the write lock now instead of at the first write. If that fails, batched_
    // stays empty and each write commits by itself.
    if (Exec(db_.get(), "BEGIN IMMEDIATE") == SQLITE_OK) batched_.emplace();
}

void SqlitePrefs::CommitBatch() {
    if (!batched_) return;
    int rc = Exec(db_.get(), "COMMIT");
    if (rc != SQLITE_OK) {
        log_.Problem("Could not save ", batched_->size(), " values to ", file_.string(), ": ", SqliteError(db_.get(), rc));
        Exec(db_.get(), "ROLLBACK");
        // The rollback undid these writes, so they move to memory. merge keeps keys already in
        // unsaved_, which are later: if 5 was stored in the batch and a following write of 6
        // failed, 6 stays.
        unsaved_.merge(*batched_);
    }
    batched_.reset();
}

bool SqlitePrefs::Write(const std::string& key, const PrefValue& value) {
    if (db_ && Store(key, value)) {
        // An older value left in unsaved_ would hide the one just stored, as Read looks there
        // first. Inside a batch, true means that SQLite took the row, while the commit is still to
        // come.
        unsaved_.erase(key);
        if (batched_) batched_->insert_or_assign(key, value);
        return true;
    }
    unsaved_.insert_or_assign(key, value);
    return false;
}

bool SqlitePrefs::Store(const std::string& key, const PrefValue& value) {
    ResetOnExit reset(upsert_.get());
    int rc = prefs_table::BindText(upsert_.get(), 1, key);
    if (rc == SQLITE_OK) rc = prefs_table::BindValue(upsert_.get(), 2, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert_.get());
    if (rc == SQLITE_DONE) return true;
    log_.Problem("Could not save " + key, " to ", file_.string(), ": ", SqliteError(db_.get(), rc));
    return false;
}

}  // namespace engine
