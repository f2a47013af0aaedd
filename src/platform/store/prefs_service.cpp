/*
 * Forwards batching to the current store and remembers whether a batch is open, so repeated
 * requests within a frame begin just one.
 */
#include "platform/store/prefs_service.h"

#include "platform/core/engine.h"
#include "platform/store/memory_prefs.h"

namespace engine {

PrefsService::PrefsService(Engine& engine) : EngineSystem(engine), prefs_(std::make_unique<MemoryPrefs>()) {}

void PrefsService::Install(std::unique_ptr<Prefs> prefs) {
    // The outgoing store must commit its batch before it is destroyed, and the new one must start
    // with batching_ false.
    EndOfFrame();
    prefs_ = prefs ? std::move(prefs) : std::make_unique<MemoryPrefs>();
}

void PrefsService::BatchUntilEndOfFrame() {
    if (batching_) return;
    prefs_->BeginBatch();
    batching_ = true;
}

void PrefsService::EndOfFrame() {
    if (!batching_) return;
    prefs_->CommitBatch();
    batching_ = false;
}

Prefs& CurrentPrefs() { return Engine::Current().System<PrefsService>().prefs(); }

}  // namespace engine
