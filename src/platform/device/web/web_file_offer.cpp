/*
 * Offers bytes as a download by clicking a temporary link to a Blob, and logs an error if the
 * script throws.
 */
#include "platform/device/web/web_file_offer.h"

#include <emscripten.h>

namespace engine {
namespace {
EM_JS(int, rb_download, (const char* name, const char* bytes, int size), {
    try {
        // The slice copies the bytes out of the program's memory, so the caller's string may go
        // once this returns.
        const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type : "text/plain"});
        const link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        // Released late, since the browser may still be reading the URL after click returns.
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        return 1;
    } catch (e) {
        return 0;
    }
});
}  // namespace

bool WebFileOffer::Offer(const std::string& fileName, const std::string& bytes) {
    if (rb_download(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size()))) return true;
    log_.Error("The browser did not take the download ", fileName);
    return false;
}

}  // namespace engine
