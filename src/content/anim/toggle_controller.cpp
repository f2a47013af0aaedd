/*
 * Keeps a toggle's knob and track colour in step with one bool. Each of the two states poses the
 * whole look, so nothing depends on what was shown before. The poses ignore time, and the
 * controller is built once and shared.
 */
#include "content/anim/toggle_controller.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace content {
namespace {
constexpr engine::Color kOnTrack = engine::Color::Hex(0x4cc35a);
constexpr engine::Color kOffTrack = engine::Color::Hex(0x9aa0a6);

// The knob goes to x = 45 or -45, with y and z set to 0, so it has to be centred on the track. A
// missing knob or image is skipped, and the other part is still posed.
void PoseToggle(engine::SceneObject& toggle, bool on) {
    if (auto* knob = toggle.FindChild(kToggleKnobName))
        knob->SetLocalPosition({on ? kToggleKnobTravel : -kToggleKnobTravel, 0, 0});
    if (auto* track = toggle.GetComponent<engine::Image>()) track->color = on ? kOnTrack : kOffTrack;
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> ToggleController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // The default of 1 agrees with the default state On; if they differed, a new toggle would
        // start by switching over.
        c->parameters = {{.name = "isOn", .type = engine::AnimatorParameterType::Bool, .defaultValue = 1}};
        engine::AnimatorLayer layer{.name = "Base", .defaultState = "On"};
        layer.states = {
            {.name = "On", .loop = true, .pose = [](engine::SceneObject& o, float) { PoseToggle(o, true); }},
            {.name = "Off", .loop = true, .pose = [](engine::SceneObject& o, float) { PoseToggle(o, false); }},
        };
        // The conditions are opposites, so each value of the bool has one state to settle in.
        layer.transitions = {
            {.from = "On", .to = "Off", .conditions = {engine::AnimatorCondition::IfNot("isOn")}},
            {.from = "Off", .to = "On", .conditions = {engine::AnimatorCondition::If("isOn")}},
        };
        c->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace content
