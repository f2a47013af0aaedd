#pragma once
// The store in the browser's local storage, under the same keys as on the desktop. Integers
// are kept as their decimal text and strings as JSON strings, so each value reads back as the
// kind it was written as. A value equal to the one stored is not written again.
//
// A storage that refuses a write (full, or forbidden by the browser) is a problem line of the
// log (which reaches standard error) and a false answer; the writes already made in the same
// batch are undone in the storage, so it never holds half of a purchase or a reward. The values
// still hold for this visit, so the game goes on as if they had been saved, and they are
// written again with the next batch that writes anything (the storage may have room by then).
#include <map>
#include <optional>
#include <string>

#include "platform/log/log.h"
#include "platform/store/prefs.h"

namespace engine {

class LocalStoragePrefs final : public Prefs {
public:
    explicit LocalStoragePrefs(Log& log) : log_(log) {}
    ~LocalStoragePrefs() override { FinishOpenBatch(); }

protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    bool Write(const std::string& key, const PrefValue& value) override;
    void StartBatch() override { batch_ = {}; }
    void FinishBatch() override;

private:
    using Values = std::map<std::string, PrefValue, std::less<>>;
    struct Batch {
        Values values;                                          // everything written in it
        std::map<std::string, std::optional<std::string>> was;  // the storage's text before it
        std::string failure;                                    // why the storage refused
    };

    std::optional<PrefValue> Stored(const std::string& key);
    // Empty when the storage took it, else the browser's reason.
    std::string Put(const std::string& key, const PrefValue& value);
    void Undo(const Batch& batch);

    Log& log_;
    // What the storage refused, served (and offered to it again) for the rest of the visit.
    Values unsaved_;
    Batch batch_;
    std::string lastFailure_;
    bool readFailureReported_ = false;
};

}  // namespace engine
