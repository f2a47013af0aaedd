#pragma once
// The store in the browser's local storage, under the same keys as on the desktop. Integers
// are kept as their decimal text and strings as JSON strings, so each value reads back as the
// kind it was written as. A storage that refuses a write (full, or forbidden by the browser)
// is a problem line of the log (which reaches standard error) and a false answer; the value is still kept for this visit, so the game
// goes on as if it had been saved.
#include <map>

#include "platform/log/log.h"
#include "platform/store/prefs.h"

namespace engine {

class LocalStoragePrefs final : public Prefs {
public:
    explicit LocalStoragePrefs(Log& log) : log_(log) {}

protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    bool Write(const std::string& key, const PrefValue& value) override;

private:
    Log& log_;
    // What this visit wrote, whether or not the storage kept it.
    std::map<std::string, PrefValue, std::less<>> written_;
    bool readFailureReported_ = false;
};

}  // namespace engine
