#pragma once
// Opening the store's SQLite file for this run of the game. The connection takes the file for
// itself (exclusive locking), so a second running copy finds it locked instead of writing
// over the first copy's progress.
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/store/sqlite_handle.h"

namespace engine {

enum class PrefsFileState {
    Ready,        // open, checked, the table in place and the file ours
    Locked,       // another connection holds it (another running copy)
    Damaged,      // there is a file, but not one we can read and write
    Forbidden,    // the file's permissions keep us out: it is left exactly as it is
    Unavailable,  // nothing to open and none can be made, or the machine is out of room
};

struct PrefsFileOpening {
    PrefsFileState state = PrefsFileState::Unavailable;
    SqliteDb db;  // set when Ready
    std::string detail;
};

PrefsFileOpening OpenPrefsFile(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);

}  // namespace engine
