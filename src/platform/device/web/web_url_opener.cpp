#include "platform/device/web/web_url_opener.h"

#include <emscripten.h>

#include "platform/sdk/url_check.h"

namespace engine {
namespace {
// False when the browser threw; with "noopener" it answers null even for a tab it opened, so
// that answer tells nothing.
EM_JS(int, rb_open_tab, (const char* url), {
    try {
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});
}  // namespace

bool WebUrlOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        log_.Error("Refused to open link ", UrlForLog(url));
        return false;
    }
    if (rb_open_tab(url.c_str())) return true;
    log_.Error("The browser did not open ", UrlForLog(url));
    return false;
}

}  // namespace engine
