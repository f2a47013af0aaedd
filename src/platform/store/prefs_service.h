#pragma once
// Holds the store the game reads and writes: in memory until the app installs the one it keeps
// on disk. Behaviours reach it through CurrentPrefs() at each use rather than keeping it, so an
// installed store is never missed.
//
// A batch stays open on the store from one frame's end to the next, so everything a frame
// writes (a level's coins, its progress and its keys; a first run's defaults) is one commit:
// at most one a frame, and a kill loses a frame's writes together or none of them. A store
// commits the batch still open when it goes (the writes of the game's last moments).
#include <memory>

#include "platform/core/engine_system.h"
#include "platform/store/prefs.h"

namespace engine {

class PrefsService : public EngineSystem {
public:
    explicit PrefsService(Engine& engine);

    Prefs& prefs() { return *prefs_; }
    // Replaces the store (what the old one was given is committed first); a null one puts a
    // fresh memory store in its place.
    void Install(std::unique_ptr<Prefs> prefs);
    void EndOfFrame() override;

private:
    std::unique_ptr<Prefs> prefs_;
};

// The store of the current engine.
Prefs& CurrentPrefs();

}  // namespace engine
