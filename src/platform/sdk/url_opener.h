#pragma once
// Opens a link with whatever the system uses for links (browser, store app).
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the link was handed over to the system.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
