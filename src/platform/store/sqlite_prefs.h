#pragma once
// The desktop store: one SQLite file, every write committed as it is made. Opening never fails
// the game:
// - a file SQLite cannot read (damaged, not a database, read-only) has its readable values
//   copied out, is renamed to "<file>.corrupt-N" and replaced by a fresh file holding them;
// - a file locked by another running copy is waited for briefly, then the store lives in
//   memory for this run;
// every such case writes an error line naming the file. A write that fails is kept in memory
// for the rest of the run and its setter answers false.
#include <chrono>
#include <filesystem>
#include <map>

#include "platform/log/log.h"
#include "platform/store/prefs.h"
#include "platform/store/prefs_table.h"
#include "platform/store/sqlite_handle.h"

namespace engine {

class SqlitePrefs final : public Prefs {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{1500};

    SqlitePrefs(std::filesystem::path file, Log& log, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

    // False when this run's values live in memory only.
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    bool Write(const std::string& key, const PrefValue& value) override;

private:
    void Rescue(const std::string& problem, std::chrono::milliseconds busyTimeout);
    void Adopt(SqliteDb db);
    void KeepSalvaged(const prefs_table::Rows& rows);
    bool Store(const std::string& key, const PrefValue& value);

    std::filesystem::path file_;
    Log& log_;
    SqliteDb db_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    // Values the file did not take, served for the rest of the run.
    prefs_table::Rows unsaved_;
};

}  // namespace engine
