/*
 * Records each original beside its copy, with objects and components in separate lists.
 */
#include "platform/core/ref_remap.h"

namespace engine {

void RefRemap::Add(const SceneObject* from, SceneObject* to) { objects_.emplace_back(from, to); }
void RefRemap::Add(const Component* from, Component* to) { components_.emplace_back(from, to); }

}  // namespace engine
