#pragma once
// The one way game code opens a link, whether it comes from saved data, content or a list of
// other apps: only web addresses (http, https) reach the system's opener, a store-app link
// ("market://details?id=...") becomes the store's web page for the same app, query values are
// percent-encoded, and everything else is refused with an error line. The system opener starts
// its program without a shell; a click's listener opens at once, inside the click.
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

class LinkOpener {
public:
    LinkOpener(UrlOpener& opener, Log& log, std::string storePage)
        : opener_(opener), log_(log), storePage_(std::move(storePage)) {}

    // True when the link was handed to the system.
    bool Open(std::string_view url);

private:
    UrlOpener& opener_;
    Log& log_;
    std::string storePage_;
};

// Through the current engine's services.
bool OpenLink(std::string_view url);

}  // namespace engine
