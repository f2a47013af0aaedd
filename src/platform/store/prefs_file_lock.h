#pragma once
// One running copy at a time opens a store file, and so at most one repairs a damaged one:
// copies started together wait here for each other. The lock is an flock(2) on "<file>.lock",
// which the system lets go of however the holder ends (a kill included); the lock file itself
// stays, since removing it would let two copies lock two different files.
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

class PrefsFileLock {
public:
    enum class State {
        Held,         // ours until this object goes
        Busy,         // another copy held it for the whole wait
        Unavailable,  // no lock file can be made here (a read-only or missing directory)
    };

    PrefsFileLock(const std::filesystem::path& file, std::chrono::milliseconds wait);
    PrefsFileLock(const PrefsFileLock&) = delete;
    PrefsFileLock& operator=(const PrefsFileLock&) = delete;
    ~PrefsFileLock();

    State state() const { return state_; }
    const std::filesystem::path& lockFile() const { return lockFile_; }

private:
    std::filesystem::path lockFile_;
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace engine
