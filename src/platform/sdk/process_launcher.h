#pragma once
// Starts helper programs from an argument vector, never through a shell, and collects the ones
// that have ended so none lingers as a zombie.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

class ProcessLauncher {
public:
    ProcessLauncher() = default;
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;
    ~ProcessLauncher() { CollectEnded(); }

    // argv[0] is looked up on PATH. False, with `error` set, when the program did not start.
    bool Launch(const std::vector<std::string>& argv, std::string& error);
    // Without waiting: children still running are left to finish. Answers how many there are.
    std::size_t CollectEnded();

private:
    std::vector<pid_t> children_;
};

}  // namespace engine
