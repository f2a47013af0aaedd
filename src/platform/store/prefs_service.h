#pragma once
// Holds the store the game reads and writes: in memory until the app installs the one it keeps
// on disk. Behaviours reach it through CurrentPrefs() at each use rather than keeping it, so an
// installed store is never missed.
#include <memory>

#include "platform/core/engine_system.h"
#include "platform/store/prefs.h"

namespace engine {

class PrefsService : public EngineSystem {
public:
    explicit PrefsService(Engine& engine);

    Prefs& prefs() { return *prefs_; }
    // Replaces the store; a null one puts a fresh memory store in its place.
    void Install(std::unique_ptr<Prefs> prefs);
    // The writes of the rest of this frame go to disk together at its end (a first run saves
    // its defaults in one sync instead of one each).
    void BatchUntilEndOfFrame();
    void EndOfFrame() override;

private:
    std::unique_ptr<Prefs> prefs_;
    bool batching_ = false;
};

// The store of the current engine.
Prefs& CurrentPrefs();

}  // namespace engine
