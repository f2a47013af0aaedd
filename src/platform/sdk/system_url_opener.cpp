/*
 * Checks a link, then passes it to a launch function. True means that this function reported
 * success, not that a page was shown.
 */
#include "platform/sdk/system_url_opener.h"

#include "platform/sdk/url_check.h"

namespace engine {

SystemUrlOpener::SystemUrlOpener(Log& log, LaunchProgram launch) : log_(log), launch_(std::move(launch)) {
    // The default captures `this`; the ProcessLauncher member rules out copies of the object, so
    // the pointer stays right.
    if (!launch_)
        launch_ = [this](const std::vector<std::string>& argv, std::string& error) {
            return launcher_.Launch(argv, error);
        };
}

bool SystemUrlOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        log_.Error("Refused to open link ", UrlForLog(url));
        return false;
    }
    std::string error;
    if (launch_({kOpenerProgram, url}, error)) return true;
    log_.Error("Could not start ", kOpenerProgram, " for ", UrlForLog(url), ": ", error);
    return false;
}

}  // namespace engine
