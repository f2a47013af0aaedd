/*
 * Stores preferences through two small JavaScript functions that pass text as malloc'ed C strings
 * and report failure by value instead of throwing. Reads look first at what this visit wrote and
 * only then at the browser, so a refused write still reads back until the page is left.
 */
#include "platform/device/web/local_storage_prefs.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// The value's text and kind through `kind` (0 absent, 1 integer, 2 string, 3 something else,
// -1 the storage cannot be read); the text is malloc'ed, or null.
EM_JS(char*, rb_storage_read, (const char* key, int* kind), {
    let raw = null;
    try {
        raw = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
        // The pointer is a byte address and HEAP32 is indexed in 4-byte integers, hence the shift
        // by two.
        HEAP32[kind >> 2] = -1;
        return 0;
    }
    if (raw === null) {
        HEAP32[kind >> 2] = 0;
        return 0;
    }
    let text = "";
    let k = 3;
    try {
        // Text that isn't JSON throws here and, like 1.5 or true, leaves the kind at 3 with an
        // empty text.
        const v = JSON.parse(raw);
        if (typeof v === "string") {
            k = 2;
            text = v;
        } else if (Number.isInteger(v) && v >= -2147483648 && v <= 2147483647) {
            // The range check above keeps the number within 32 bits, so the C++ side can narrow it
            // without loss.
            k = 1;
            text = String(v);
        }
    } catch (e) {
    }
    HEAP32[kind >> 2] = k;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// Null when written, else the browser's reason (malloc'ed).
EM_JS(char*, rb_storage_write, (const char* key, const char* text, int isString), {
    try {
        const value = UTF8ToString(text);
        // Quoting keeps the kinds apart: the integer 7 is stored as 7, the string 7 with quotation
        // marks around it.
        window.localStorage.setItem(UTF8ToString(key), isString ? JSON.stringify(value) : value);
        return 0;
    } catch (e) {
        const reason = String(e && e.name ? e.name + ": " + e.message : e);
        const size = lengthBytesUTF8(reason) + 1;
        const out = _malloc(size);
        stringToUTF8(reason, out, size);
        return out;
    }
});

// Text from _malloc must go back through free, not delete.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
using Text = std::unique_ptr<char, FreeText>;

}  // namespace

std::optional<PrefValue> LocalStoragePrefs::Read(const std::string& key) {
    if (auto it = written_.find(key); it != written_.end()) return it->second;
    int kind = 0;
    Text text(rb_storage_read(key.c_str(), &kind));
    switch (kind) {
        case -1:
            // Reported once per object, since each further read would fail the same way.
            if (!readFailureReported_) log_.Problem("Saved progress cannot be read: the browser's local storage refuses it");
            readFailureReported_ = true;
            return std::nullopt;
        case 0:
            return std::nullopt;
        case 1:
            return PrefValue(static_cast<std::int32_t>(std::strtol(text.get(), nullptr, 10)));
        case 2:
            return PrefValue(std::string(text.get()));
        default:
            // A value of another kind is present but empty, which callers can tell from an absent
            // key.
            return PrefValue(std::monostate{});
    }
}

bool LocalStoragePrefs::Write(const std::string& key, const PrefValue& value) {
    // Kept before the storage is tried, so the result of the write can't affect later reads.
    written_[key] = value;
    Text refused;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        refused.reset(rb_storage_write(key.c_str(), std::to_string(*number).c_str(), 0));
    else if (const auto* text = std::get_if<std::string>(&value))
        refused.reset(rb_storage_write(key.c_str(), text->c_str(), 1));
    if (!refused) return true;
    log_.Problem("Progress could not be saved in local storage (", refused.get(), ") for ", key);
    return false;
}

}  // namespace engine
