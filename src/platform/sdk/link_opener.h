#pragma once
// The one way game code opens a link, whether it comes from saved data, content or a list of
// other apps: only web addresses (http, https) reach the system's opener, a store-app link
// ("market://details?id=...") becomes the store's web page for the same app, query values are
// percent-encoded, and everything else is refused with an error line. The system opener starts
// its program without a shell; a click's listener opens at once, inside the click. Each link
// opened starts a browser, so quick taps open one link a second at most.
#include <optional>
#include <string>
#include <string_view>

#include "platform/log/log.h"
#include "platform/sdk/url_opener.h"

namespace engine {

// Every byte outside the unreserved set (letters, digits, "-._~") as %XX; a well-formed %XX
// already in the value is kept as it is.
std::string PercentEncode(std::string_view value);

// `address` with the query key `key` set to `value`, encoded.
std::string LinkWithQuery(std::string_view address, std::string_view key, std::string_view value);

// The link as it may be opened, or nothing when it is refused. `storePage` is the web address
// of the store's product pages, taking the app as the query key "id".
std::optional<std::string> SafeLink(std::string_view url, std::string_view storePage);

// When the last link was handed to the system, so that the next waits a second.
class LinkLaunchRate {
public:
    static constexpr double kSecondsBetween = 1;
    // True, noting `now`, when a second has passed since the last launch admitted.
    bool Admit(double now);

private:
    std::optional<double> last_;
};

class LinkOpener {
public:
    // `rate` (optional) holds the links back to one a second, `now` being the present time in
    // seconds on its clock.
    LinkOpener(UrlOpener& opener, Log& log, std::string storePage, LinkLaunchRate* rate = nullptr, double now = 0)
        : opener_(opener), log_(log), storePage_(std::move(storePage)), rate_(rate), now_(now) {}

    // True when the link was handed to the system.
    bool Open(std::string_view url);

private:
    UrlOpener& opener_;
    Log& log_;
    std::string storePage_;
    LinkLaunchRate* rate_;
    double now_;
};

// Through the current engine's services, one a second of unscaled time at most.
bool OpenLink(std::string_view url);

}  // namespace engine
