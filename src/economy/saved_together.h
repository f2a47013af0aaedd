#pragma once
// The writes made while one of these lives reach the disk as one transaction: a reward and what
// it spends, a claim and its coins, all of them or none. One made inside another joins it: only
// the outermost commits.
#include "platform/store/prefs.h"
#include "platform/store/prefs_service.h"

class SavedTogether {
public:
    SavedTogether() : prefs_(engine::CurrentPrefs()) {
        if (depth_++ == 0) prefs_.BeginBatch();
    }
    ~SavedTogether() {
        if (--depth_ == 0) prefs_.CommitBatch();
    }
    SavedTogether(const SavedTogether&) = delete;
    SavedTogether& operator=(const SavedTogether&) = delete;

private:
    engine::Prefs& prefs_;
    static inline int depth_ = 0;
};
