/*
 * Reads and writes a map and nothing else. A write replaces any earlier value, even one of the
 * other kind.
 */
#include "platform/store/memory_prefs.h"

namespace engine {

std::optional<PrefValue> MemoryPrefs::Read(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefs::Write(const std::string& key, const PrefValue& value) {
    values_.insert_or_assign(key, value);
    return true;
}

}  // namespace engine
