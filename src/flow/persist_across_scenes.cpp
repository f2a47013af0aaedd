/*
 * Keeps one object per name across scene loads: a newcomer that finds a kept namesake destroys
 * itself before being marked.
 */
#include "flow/persist_across_scenes.h"

#include "platform/core/engine.h"

void PersistAcrossScenes::Awake() {
    for (auto* kept : engine().FindObjectsOfType<PersistAcrossScenes>(true)) {
        if (kept == this || !kept->object().survivesSceneLoads() || kept->object().name() != object().name()) continue;
        engine().Destroy(object());
        return;
    }
    object().MarkSurvivesSceneLoads();
}
