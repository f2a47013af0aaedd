/*
 * Switches a gate between two states on one bool and poses its arm child in each. Opening swings
 * the arm over 0.6 seconds, while Closed simply poses it at 0, so there is no separate closing
 * swing. One controller is built on first use and shared by every caller.
 */
#include "content/anim/gate_controller.h"

#include <algorithm>

#include "content/art/gate_art.h"
#include "platform/core/scene_object.h"
#include "platform/tween/ease.h"

namespace content {
namespace {
constexpr float kOpenSeconds = 0.6f;

// Replaces the whole local rotation of the arm; a gate without a child of that name is left as it
// is.
void PoseArm(engine::SceneObject& gate, float degrees) {
    if (auto* arm = gate.FindChild(kGateArmName)) arm->SetLocalEulerAngles({0, 0, degrees});
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> GateController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parameters.push_back({"Open", engine::AnimatorParameterType::Bool, 0});
        engine::AnimatorLayer layer;
        layer.name = "Base";
        layer.defaultState = "Closed";
        layer.states.push_back({"Closed", 1, true, 1, [](engine::SceneObject& g, float) { PoseArm(g, 0); }});
        layer.states.push_back({"Opening", kOpenSeconds, false, 1, [](engine::SceneObject& g, float t) {
                                    // OutBack carries the arm a little past its open angle and
                                    // returns to exactly that angle at t = 1. Capping t there
                                    // keeps the arm still afterwards.
                                    PoseArm(g, art::kGateOpenDegrees * engine::EaseValue(engine::Ease::OutBack, std::min(t, 1.0f)));
                                }});
        layer.transitions.push_back({"Closed", "Opening", {engine::AnimatorCondition::If("Open")}, {}, false});
        layer.transitions.push_back({"Opening", "Closed", {engine::AnimatorCondition::IfNot("Open")}, {}, false});
        c->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace content
