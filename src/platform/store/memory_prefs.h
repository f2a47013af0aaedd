#pragma once
// Keeps the values for the life of the object only: tests, and the fallback when no file
// can be used.
#include <map>

#include "platform/store/prefs.h"

namespace engine {

class MemoryPrefs final : public Prefs {
protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    bool Write(const std::string& key, const PrefValue& value) override;

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
