#pragma once
// The writes made while one of these lives reach storage as one transaction: a reward and what
// it spends, a claim and its coins, all of them or none. Inside another batch (the frame's) it
// joins that one.
#include "platform/store/prefs.h"
#include "platform/store/prefs_service.h"

class SavedTogether {
public:
    SavedTogether() : prefs_(engine::CurrentPrefs()) { prefs_.BeginBatch(); }
    ~SavedTogether() { prefs_.CommitBatch(); }
    SavedTogether(const SavedTogether&) = delete;
    SavedTogether& operator=(const SavedTogether&) = delete;

private:
    engine::Prefs& prefs_;
};
