#include "platform/anim/animator_controller.h"

namespace engine {

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorLayer::DefaultState() const {
    if (const AnimatorState* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
