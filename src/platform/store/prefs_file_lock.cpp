/*
 * Tries for an exclusive lock without blocking, again and again until the deadline, and records
 * the outcome in the state; closing the descriptor in the destructor lets the lock go.
 */
#include "platform/store/prefs_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/store/prefs_file_rescue.h"

namespace engine {
namespace {
constexpr std::chrono::milliseconds kRetryEvery{5};
}

PrefsFileLock::PrefsFileLock(const std::filesystem::path& file, std::chrono::milliseconds wait)
    : lockFile_(WithSuffix(file, ".lock")) {
    // O_CLOEXEC matters because a started program that inherited the descriptor would keep the
    // lock alive after this copy ends.
    fd_ = open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            state_ = State::Held;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        // The deadline is looked at after an attempt, so a wait of zero still tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            state_ = State::Busy;
            return;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
    // A file system without locks: the copies are on their own, as without a lock file.
    close(fd_);
    fd_ = -1;
}

PrefsFileLock::~PrefsFileLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
