/*
 * Keeps values in one SQLite file and falls back to memory wherever the file fails. The
 * constructor locks, opens and if need be rescues the file, and Adopt sets db_ only when the store
 * can be used; a null db_ means memory only. Writes gather in batch_ and go into a transaction as
 * they come, and FinishBatch either commits them or moves them to unsaved_. Reads look in batch_,
 * then unsaved_, then the file, so the newest value wins.
 */
#include "platform/store/sqlite_prefs.h"

#include "platform/store/prefs_file.h"
#include "platform/store/prefs_file_lock.h"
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
    // A select left standing on its row would keep its read transaction open, and the bindings
    // would hold their copy of the last text.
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
    // Held until the constructor returns, so it covers finishing an old repair, opening the file
    // and any new rescue.
    PrefsFileLock lock(file_, busyTimeout);
    if (lock.state() == PrefsFileLock::State::Busy) {
        log_.Problem("Saved progress " + file_.string(), " is being opened or repaired by another running copy of the game (",
                     lock.lockFile().string(), " stays locked); progress will not be saved");
        return;
    }
    Open(busyTimeout);
}

void SqlitePrefs::Open(std::chrono::milliseconds busyTimeout) {
    std::string unfinished;
    // Comes before the opening, which would otherwise judge a file still halfway through its
    // repair. When it cannot be finished, the opening below still decides what happens to the
    // file.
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
            // db_ stays null here, so these values are what Read serves until the game writes
            // newer ones.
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
    // Read before the repair, which needs the rows and moves the file away. They are kept until
    // the fresh file is in use, because each failure below plays on from them in memory.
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
    // Adopt reports its own failure and leaves db_ null, so that is the sign to look for.
    if (!db_) unsaved_ = std::move(salvaged);
}

// Takes the connection only once both statements compile, so Stored and Store may use them without
// a check whenever db_ is set.
void SqlitePrefs::Adopt(SqliteDb db) {
    int rc = SQLITE_OK;
    select_ = Prepare(db.get(), prefs_table::kSelect, rc);
    if (select_) upsert_ = Prepare(db.get(), prefs_table::kUpsert, rc);
    if (select_ && upsert_) {
        db_ = std::move(db);
        return;
    }
    log_.Problem("Saved progress " + file_.string(), " cannot be used (", SqliteError(db.get(), rc),
               "); progress will not be saved");
    // Statements go before the connection: sqlite3_close_v2 keeps a connection alive while one of
    // its statements is left.
    select_.reset();
    upsert_.reset();
}

std::optional<PrefValue> SqlitePrefs::Read(const std::string& key) {
    if (auto it = batch_.values.find(key); it != batch_.values.end()) return it->second;
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    return Stored(key);
}

std::optional<PrefValue> SqlitePrefs::Stored(const std::string& key) {
    if (!db_) return std::nullopt;
    ResetOnExit reset(select_.get());
    int rc = prefs_table::BindText(select_.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_.get());
    // The value is copied out before `reset` runs. A stored value the game cannot read comes back
    // as std::monostate, which is not the same as the nullopt of a missing key.
    if (rc == SQLITE_ROW) return prefs_table::ColumnValue(select_.get(), 0);
    if (rc != SQLITE_DONE)
        log_.Problem("Could not read " + key, " from ", file_.string(), ": ", SqliteError(db_.get(), rc));
    return std::nullopt;
}

bool SqlitePrefs::Write(const std::string& key, const PrefValue& value) {
    if (!InBatch()) {
        // A write on its own is a batch of one.
        BeginBatch();
        Write(key, value);
        CommitBatch();
        // The inner call's result is not enough, as the commit can still fail; a refused value is
        // then found in unsaved_.
        return db_ && !unsaved_.contains(key);
    }
    // Recorded before anything can fail, so Read sees the value at once and FinishBatch can keep
    // it. After the first failure the rest of the batch is only recorded.
    batch_.values.insert_or_assign(key, value);
    if (!db_ || !batch_.failure.empty()) return false;
    // Stored sees the open transaction's own writes: with 5 in the file, writing 7 and then 5
    // finds 7 and stores 5. A key in unsaved_ is never skipped: if 7 was refused and 5 is written
    // over a stored 5, skipping would leave 7 to be served after the batch.
    if (!unsaved_.contains(key) && Stored(key) == value) return true;
    if (!batch_.transaction) {
        // Begun at the first real change, so a batch that changes nothing takes no write lock.
        // IMMEDIATE takes that lock now, so another writer is met here and not midway through the
        // batch.
        if (Exec(db_.get(), "BEGIN IMMEDIATE") != SQLITE_OK) {
            batch_.failure = "cannot begin: " + SqliteError(db_.get(), SQLITE_ERROR);
            return false;
        }
        batch_.transaction = true;
    }
    if (std::string problem = Store(key, value); !problem.empty()) {
        batch_.failure = key + ": " + problem;
        return false;
    }
    return true;
}

void SqlitePrefs::FinishBatch() {
    Batch batch = std::move(batch_);
    batch_ = {};
    if (!db_) {
        for (auto& [key, value] : batch.values) unsaved_.insert_or_assign(key, std::move(value));
        return;
    }
    std::string failure = std::move(batch.failure);
    if (batch.transaction) {
        // Values refused earlier go with this commit, so the file never holds a later write
        // without the earlier ones it belongs with.
        if (failure.empty()) failure = StoreUnsaved(batch.values);
        if (failure.empty() && Exec(db_.get(), "COMMIT") != SQLITE_OK)
            failure = "the commit: " + SqliteError(db_.get(), SQLITE_ERROR);
    }
    if (failure.empty()) {
        // Each of these was either stored by this commit or replaced by a newer value in it.
        // Without a transaction nothing was retried, so they wait for a batch that changes
        // something.
        if (batch.transaction) unsaved_.clear();
        lastFailure_.clear();
        return;
    }
    // A failing write may have ended the transaction already; otherwise it ends here.
    if (!sqlite3_get_autocommit(db_.get())) Exec(db_.get(), "ROLLBACK");
    const std::size_t count = batch.values.size();
    // Newer values replace those refused earlier, so the next retry stores the latest one for each
    // key.
    for (auto& [key, value] : batch.values) unsaved_.insert_or_assign(key, std::move(value));
    if (failure == lastFailure_) return;
    lastFailure_ = failure;
    log_.Problem("Could not save to " + file_.string(), " (", failure, "): none of the ", count,
                 " values written with it were saved; this run keeps them in memory");
}

std::string SqlitePrefs::StoreUnsaved(const prefs_table::Rows& besides) {
    // Keys the batch wrote are passed over, since their newer values are already in the
    // transaction: an unsaved 7 must not overwrite the batch's 9. A std::monostate is skipped
    // because the NOT NULL column would refuse it and fail the whole commit.
    for (const auto& [key, value] : unsaved_)
        if (!besides.contains(key) && !std::holds_alternative<std::monostate>(value))
            if (std::string problem = Store(key, value); !problem.empty()) return key + ": " + problem;
    return {};
}

std::string SqlitePrefs::Store(const std::string& key, const PrefValue& value) {
    ResetOnExit reset(upsert_.get());
    int rc = prefs_table::BindText(upsert_.get(), 1, key);
    if (rc == SQLITE_OK) rc = prefs_table::BindValue(upsert_.get(), 2, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert_.get());
    if (rc == SQLITE_DONE) return {};
    return SqliteError(db_.get(), rc);
}

}  // namespace engine
