/*
 * Swaps stores and cuts writes into frame-long batches. The constructor installs a memory store,
 * so prefs_ is never null, and Install and EndOfFrame both leave a batch open.
 */
#include "platform/store/prefs_service.h"

#include "platform/core/engine.h"
#include "platform/store/memory_prefs.h"

namespace engine {

PrefsService::PrefsService(Engine& engine) : EngineSystem(engine) { Install(nullptr); }

void PrefsService::Install(std::unique_ptr<Prefs> prefs) {
    if (prefs_) prefs_->CommitBatch();
    prefs_ = prefs ? std::move(prefs) : std::make_unique<MemoryPrefs>();
    prefs_->BeginBatch();
}

void PrefsService::EndOfFrame() {
    prefs_->CommitBatch();
    prefs_->BeginBatch();
}

Prefs& CurrentPrefs() { return Engine::Current().System<PrefsService>().prefs(); }

}  // namespace engine
