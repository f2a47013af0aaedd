#pragma once
// Opens links through the desktop's opener ("xdg-open"), started with the link as its one
// argument. Only the links IsOpenableUrl allows get that far; the rest are refused with an
// error line.
#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/sdk/process_launcher.h"
#include "platform/sdk/url_opener.h"

namespace engine {

// Starts a program from its argument vector; false with `error` set when it did not start.
using LaunchProgram = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;

class SystemUrlOpener final : public UrlOpener {
public:
    static constexpr const char* kOpenerProgram = "xdg-open";

    // Without `launch`, programs are started for real.
    explicit SystemUrlOpener(Log& log, LaunchProgram launch = {});

    bool Open(const std::string& url) override;

private:
    Log& log_;
    ProcessLauncher launcher_;
    LaunchProgram launch_;
};

}  // namespace engine
