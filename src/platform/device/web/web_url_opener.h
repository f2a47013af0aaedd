#pragma once
// Opens links in a new browser tab. Browsers only allow that while a click is being handled,
// which the web device arranges by running the game's frame in the release itself. Only the
// links IsOpenableUrl allows are opened; the rest are refused with an error line.
#include "platform/log/log.h"
#include "platform/sdk/url_opener.h"

namespace engine {

class WebUrlOpener final : public UrlOpener {
public:
    explicit WebUrlOpener(Log& log) : log_(log) {}
    bool Open(const std::string& url) override;

private:
    Log& log_;
};

}  // namespace engine
