#pragma once
// The desktop store: one SQLite file. A write outside a batch is committed as it is made, a
// batch's writes in one transaction at its end; a value already stored is not written again.
// Copies of the game started together open the file one at a time (prefs_file_lock.h), so one
// of them at most repairs it. Opening never fails the game:
// - a file SQLite cannot read (damaged, not a database, read-only, a pipe) has its readable
//   values copied into a fresh file, is renamed to "<file>.corrupt-N", and the fresh file takes
//   its place (crash-safe: see prefs_file_repair.h);
// - a file whose permissions keep the game out is left alone and the run plays from memory;
// - a file locked by another running copy is waited for briefly, then the store lives in
//   memory for this run;
// - a file whose "prefs" table is not the game's is set aside as a damaged one is;
// every such case writes an error line naming the file. A write that fails takes its whole
// batch with it: none of the batch is stored, all of it is kept in memory for the rest of the
// run, and it is tried again with the next commit (the disk may have room again by then).
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/log/log.h"
#include "platform/store/prefs.h"
#include "platform/store/prefs_table.h"
#include "platform/store/sqlite_handle.h"

namespace engine {

class SqlitePrefs final : public Prefs {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{1500};

    SqlitePrefs(std::filesystem::path file, Log& log, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~SqlitePrefs() override { FinishOpenBatch(); }

    // False when this run's values live in memory only.
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    bool Write(const std::string& key, const PrefValue& value) override;
    void StartBatch() override { batch_ = {}; }
    void FinishBatch() override;

private:
    struct Batch {
        prefs_table::Rows values;  // everything written in it, stored or not
        bool transaction = false;  // begun at its first change
        std::string failure;       // the first write that failed, and why
    };

    void Open(std::chrono::milliseconds busyTimeout);
    void Rescue(const std::string& problem, std::chrono::milliseconds busyTimeout);
    void Adopt(SqliteDb db);
    std::optional<PrefValue> Stored(const std::string& key);
    // Empty when stored, else why not.
    std::string Store(const std::string& key, const PrefValue& value);
    std::string StoreUnsaved(const prefs_table::Rows& besides);

    std::filesystem::path file_;
    Log& log_;
    SqliteDb db_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    // Values the file did not take, served for the rest of the run.
    prefs_table::Rows unsaved_;
    Batch batch_;
    // The failure last reported: a full disk says so once, not at every commit.
    std::string lastFailure_;
};

}  // namespace engine
