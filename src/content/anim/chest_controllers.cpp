/*
 * Builds two single-state animators for a chest, one swaying it and one lifting its lid. Each pose
 * is worked out from t alone, never from the previous frame, so the motion can run in either
 * direction without drifting. Each controller is created on the first call and then shared by all
 * callers, which is why it is handed out as const.
 */
#include "content/anim/chest_controllers.h"

#include <cmath>
#include <numbers>

#include "platform/core/scene_object.h"

namespace content {
namespace {
constexpr float kSwayDegrees = 4;
constexpr float kLidLift = 40;
constexpr float kLidTilt = -35;

// Takes the layer by value and moves it in, so the pose functions are not copied again.
std::shared_ptr<const engine::AnimatorController> OneLayer(engine::AnimatorLayer layer) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->layers.push_back(std::move(layer));
    return c;
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> ChestSwayController() {
    static const auto controller = OneLayer({.name = "Base",
                                             .defaultState = "Sway",
                                             .states = {{.name = "Sway",
                                                         .length = 2,
                                                         .loop = true,
                                                         .pose = [](engine::SceneObject& o, float t) {
                                                             // One full swing for each unit of t: 4 degrees at
                                                             // 0.25, back to 0 at 0.5, -4 at 0.75. The sine is 0
                                                             // at both ends, so the loop joins without a jump.
                                                             float angle = kSwayDegrees *
                                                                           std::sin(2 * std::numbers::pi_v<float> * t);
                                                             // Keeps the heading the chest was placed with; x is
                                                             // set to 0.
                                                             o.SetLocalEulerAngles({0, o.localEulerAngles().y, angle});
                                                         }}}});
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ChestLidController() {
    static const auto controller = OneLayer({.name = "Base",
                                             .defaultState = "GiftOpen",
                                             .states = {{.name = "GiftOpen",
                                                         .length = 0.5f,
                                                         .pose = [](engine::SceneObject& o, float t) {
                                                             // Holds the end poses when t runs outside 0 to 1.
                                                             // Halfway, at 0.5, the lid is 20 up and tilted -17.5
                                                             // degrees. The position is absolute, so the closed
                                                             // lid has to rest at its parent's origin.
                                                             float open = std::clamp(t, 0.0f, 1.0f);
                                                             o.SetLocalPosition({0, kLidLift * open, 0});
                                                             o.SetLocalEulerAngles({0, 0, kLidTilt * open});
                                                         }}}});
    return controller;
}

}  // namespace content
