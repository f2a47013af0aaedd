/*
 * Passes reads and writes on to the wrapped store and records a key's value only if its first use
 * is a read.
 */
#include "platform/replay/save_read_recorder.h"

namespace engine {

std::optional<PrefValue> SaveReadRecorder::Read(const std::string& key) {
    std::optional<PrefValue> value = store_->Value(key);
    // insert reports true only the first time. An absent key is settled too, so a value written
    // later is not taken for a starting one.
    if (settled_.insert(key).second && value && !std::holds_alternative<std::monostate>(*value))
        startingSave_->emplace_back(key, *value);
    return value;
}

bool SaveReadRecorder::Write(const std::string& key, const PrefValue& value) {
    settled_.insert(key);
    return store_->Put(key, value);
}

}  // namespace engine
