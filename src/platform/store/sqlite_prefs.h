#pragma once
// The desktop store: one SQLite file, every write committed as it is made. Opening never fails
// the game:
// - a file SQLite cannot read (damaged, not a database, read-only, a pipe) has its readable
//   values copied into a fresh file, is renamed to "<file>.corrupt-N", and the fresh file takes
//   its place (crash-safe: see prefs_file_repair.h);
// - a file whose permissions keep the game out is left alone and the run plays from memory;
// - a file locked by another running copy is waited for briefly, then the store lives in
//   memory for this run;
// every such case writes an error line naming the file. A write that fails is kept in memory
// for the rest of the run and its setter answers false.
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
    ~SqlitePrefs() override { CommitBatch(); }

    // False when this run's values live in memory only.
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    void BeginBatch() override;
    void CommitBatch() override;

protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    bool Write(const std::string& key, const PrefValue& value) override;

private:
    void Rescue(const std::string& problem, std::chrono::milliseconds busyTimeout);
    void Adopt(SqliteDb db);
    bool Store(const std::string& key, const PrefValue& value);

    std::filesystem::path file_;
    Log& log_;
    SqliteDb db_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    // Values the file did not take, served for the rest of the run.
    prefs_table::Rows unsaved_;
    // Written in the open batch, kept for the run should its commit fail.
    std::optional<prefs_table::Rows> batched_;
};

}  // namespace engine
