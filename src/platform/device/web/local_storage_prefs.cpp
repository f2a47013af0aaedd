/*
 * Looks a value up in memory first and in the browser's storage last, and makes writes in batches
 * that are kept or rolled back together. Write puts each changed value into the storage at once,
 * after noting the text it replaces. FinishBatch then offers the values refused earlier; if
 * anything was refused, it restores the noted texts and keeps the batch's values in memory, where
 * later reads find them before the storage.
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
        // Merely touching window.localStorage can throw when the browser forbids it, so the access
        // sits inside the try.
        raw = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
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
        // The JSON form tells the kinds apart: 12 gives kind 1, "12" in quotes gives kind 2, and
        // 1.5, 2147483648 or text that does not parse stays at kind 3 with empty text.
        const v = JSON.parse(raw);
        if (typeof v === "string") {
            k = 2;
            text = v;
        } else if (Number.isInteger(v) && v >= -2147483648 && v <= 2147483647) {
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

// The storage's own text under `key` (malloc'ed), or null when there is none.
EM_JS(char*, rb_storage_raw, (const char* key), {
    let raw = null;
    try {
        raw = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
    }
    if (raw === null) return 0;
    const size = lengthBytesUTF8(raw) + 1;
    const out = _malloc(size);
    stringToUTF8(raw, out, size);
    return out;
});

// Puts back what was there before: `raw`, or no item at all when it is null.
EM_JS(void, rb_storage_restore, (const char* key, const char* raw), {
    try {
        if (raw) window.localStorage.setItem(UTF8ToString(key), UTF8ToString(raw));
        else window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});

// The scripts allocate with _malloc, so the text must go back through free, not delete.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
using Text = std::unique_ptr<char, FreeText>;

}  // namespace

std::optional<PrefValue> LocalStoragePrefs::Read(const std::string& key) {
    // Newest first: the open batch overrides values refused earlier, and those override the older
    // text still in the storage.
    if (auto it = batch_.values.find(key); it != batch_.values.end()) return it->second;
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    return Stored(key);
}

std::optional<PrefValue> LocalStoragePrefs::Stored(const std::string& key) {
    int kind = 0;
    Text text(rb_storage_read(key.c_str(), &kind));
    switch (kind) {
        case -1:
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
            // Present but of neither kind, which callers can tell from an absent key.
            return PrefValue(std::monostate{});
    }
}

bool LocalStoragePrefs::Write(const std::string& key, const PrefValue& value) {
    if (!InBatch()) {
        // A write on its own is a batch of one.
        BeginBatch();
        Write(key, value);
        CommitBatch();
        // The inner Write's answer is not enough: finishing the batch also offers older refused
        // values, and if one fails this value is undone too and lands in unsaved_.
        return !unsaved_.contains(key);
    }
    // A refused key must skip the equality shortcut below. With 5 stored and 7 refused, writing 5
    // matches the storage, but returning early would leave 7 in unsaved_ and later reads would
    // still give 7.
    const bool unsaved = unsaved_.contains(key);
    batch_.values.insert_or_assign(key, value);
    // After the first refusal the storage is left alone, but the value is already recorded for
    // reads and for FinishBatch.
    if (!batch_.failure.empty()) return false;
    if (!unsaved && Stored(key) == value) return true;
    // Only the first write of a key notes its old text; going 5, 6, 7 in one batch must undo to 5,
    // not 6.
    if (!batch_.was.contains(key)) {
        Text raw(rb_storage_raw(key.c_str()));
        batch_.was.emplace(key, raw ? std::optional<std::string>(raw.get()) : std::nullopt);
    }
    batch_.failure = Put(key, value);
    return batch_.failure.empty();
}

void LocalStoragePrefs::FinishBatch() {
    Batch batch = std::move(batch_);
    batch_ = {};
    // Nothing was put in the storage, so there is nothing to undo, and refused values wait for a
    // batch that writes.
    if (batch.was.empty()) return;
    // Values refused earlier go with this batch, so the storage never holds a later write
    // without the earlier ones it belongs with.
    for (auto it = unsaved_.begin(); batch.failure.empty() && it != unsaved_.end(); ++it) {
        // This batch holds a newer value for the key, which the older one must not overwrite.
        if (batch.values.contains(it->first)) continue;
        Text raw(rb_storage_raw(it->first.c_str()));
        batch.was.emplace(it->first, raw ? std::optional<std::string>(raw.get()) : std::nullopt);
        batch.failure = Put(it->first, it->second);
    }
    if (batch.failure.empty()) {
        unsaved_.clear();
        lastFailure_.clear();
        return;
    }
    Undo(batch);
    const std::size_t count = batch.values.size();
    for (auto& [key, value] : batch.values) unsaved_.insert_or_assign(key, std::move(value));
    // The same refusal is logged once until a batch succeeds; the text includes the key, so
    // another key's refusal is logged anew.
    if (batch.failure == lastFailure_) return;
    lastFailure_ = batch.failure;
    log_.Problem("Progress could not be saved in local storage (", batch.failure, "): none of the ", count,
                 " values written with it were kept there; this visit keeps them in memory");
}

void LocalStoragePrefs::Undo(const Batch& batch) {
    for (const auto& [key, raw] : batch.was) rb_storage_restore(key.c_str(), raw ? raw->c_str() : nullptr);
}

std::string LocalStoragePrefs::Put(const std::string& key, const PrefValue& value) {
    Text refused;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        refused.reset(rb_storage_write(key.c_str(), std::to_string(*number).c_str(), 0));
    else if (const auto* text = std::get_if<std::string>(&value))
        refused.reset(rb_storage_write(key.c_str(), text->c_str(), 1));
    return refused ? key + ": " + refused.get() : std::string();
}

}  // namespace engine
