/*
 * Builds one shared animator controller that fades an image by setting its alpha. The triggers
 * "in" and "out" each start a state whose pose function computes the alpha from the state's
 * progress; an object without an Image is left alone.
 */
#include "content/anim/fade_controller.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace content {
namespace {
void SetCurtainAlpha(engine::SceneObject& curtain, float alpha) {
    if (auto* image = curtain.GetComponent<engine::Image>()) image->SetAlpha(alpha);
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> FadeController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parameters = {{.name = "in", .type = engine::AnimatorParameterType::Trigger},
                         {.name = "out", .type = engine::AnimatorParameterType::Trigger}};
        engine::AnimatorLayer layer{.name = "Base", .defaultState = "Idle"};
        layer.states = {
            {.name = "Idle"},
            {.name = "FadeIn",
             .length = kCurtainFadeSeconds,
             .pose = [](engine::SceneObject& o, float t) { SetCurtainAlpha(o, 1 - t); }},
            {.name = "FadeOut",
             .length = kCurtainFadeSeconds,
             .pose = [](engine::SceneObject& o, float t) {
                 // The alpha climbs during the first quarter while the falling factor already
                 // acts: t = 0.125 gives 0.55 * 0.5 * 0.875, about 0.24, and the peak at t = 0.25
                 // is 0.55 * 0.75 = 0.4125. It is back at 0 when t reaches 1.
                 SetCurtainAlpha(o, kCurtainDip * std::min(1.0f, 4 * t) * (1 - t));
             }},
        };
        // Neither transition names a source state, and a trigger may restart the fade that is
        // already playing.
        layer.transitions = {
            {.to = "FadeIn", .conditions = {engine::AnimatorCondition::If("in")}, .canTransitionToSelf = true},
            {.to = "FadeOut", .conditions = {engine::AnimatorCondition::If("out")}, .canTransitionToSelf = true},
        };
        c->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace content
