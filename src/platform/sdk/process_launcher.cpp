/*
 * Starts programs without waiting for them and remembers their process ids. Each Launch first
 * collects the children that have ended, so they don't pile up as zombies.
 */
#include "platform/sdk/process_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

bool ProcessLauncher::Launch(const std::vector<std::string>& argv, std::string& error) {
    CollectEnded();
    if (argv.empty()) {
        error = "nothing to start";
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These pointers borrow from argv, which outlives the spawn call; the list must end with a
    // null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t child = 0;
#ifdef __EMSCRIPTEN__
    // A page starts no programs (the web device opens links itself).
    int rc = ENOSYS;
#else
    int rc = posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
#endif
    // posix_spawnp returns the error number itself, so errno isn't consulted.
    if (rc != 0) {
        error = std::strerror(rc);
        return false;
    }
    children_.push_back(child);
    return true;
}

std::size_t ProcessLauncher::CollectEnded() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        pid_t rc = waitpid(child, &status, WNOHANG);
        // Zero means still running, so the child is kept; an error means there is nothing left to
        // wait for.
        return rc == child || rc < 0;
    });
    return children_.size();
}

}  // namespace engine
