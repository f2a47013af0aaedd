/*
 * Looks up states and parameters by name with linear scans, where the first of any duplicates
 * wins.
 */
#include "platform/anim/animator_controller.h"

namespace engine {

int AnimatorLayer::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Falls back to state 0 for an unknown name, and gives -1 only when the layer has no states.
int AnimatorLayer::DefaultStateIndex() const {
    int i = StateIndex(defaultState);
    return i >= 0 || states.empty() ? i : 0;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
