#pragma once
// Stands in front of the run's store and notes each value the run reads before it writes that
// key: together they are the save the run started from, which a replay starts from again
// without the player's files.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/prefs.h"

namespace engine {

class SaveReadRecorder final : public Prefs {
public:
    explicit SaveReadRecorder(std::unique_ptr<Prefs> store) : store_(std::move(store)) {}

    using StartingSave = std::vector<std::pair<std::string, PrefValue>>;
    // In the order the run first read them; keys that were absent are left out.
    const StartingSave& startingSave() const { return *startingSave_; }
    // The same list, for a holder that may outlive this store.
    std::shared_ptr<const StartingSave> sharedStartingSave() const { return startingSave_; }

protected:
    std::optional<PrefValue> Read(const std::string& key) override;
    bool Write(const std::string& key, const PrefValue& value) override;
    void StartBatch() override { store_->BeginBatch(); }
    void FinishBatch() override { store_->CommitBatch(); }

private:
    std::unique_ptr<Prefs> store_;
    // Keys whose starting value is known (read) or no longer matters (written first).
    std::set<std::string, std::less<>> settled_;
    std::shared_ptr<StartingSave> startingSave_ = std::make_shared<StartingSave>();
};

}  // namespace engine
