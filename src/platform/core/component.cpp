/*
 * Ties a component to its object's engine and active state, and marks its shared life token dead
 * on destruction.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace engine {

Component::~Component() { life_->alive = false; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // An unattached component only records the flag.
    if (object_) object_->engine().lifecycle().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

Engine& Component::engine() const { return object_->engine(); }

}  // namespace engine
