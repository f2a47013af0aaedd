/*
 * Shows a star's image and scales it up in a single state that is also the default, so no
 * parameter is needed to start it.
 */
#include "content/anim/star_appear_controller.h"

#include "platform/core/scene_object.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"

namespace content {
namespace {
void PoseStar(engine::SceneObject& star, float t) {
    // Enabling it here lets the star wait with its image off until the first pose.
    if (auto* image = star.GetComponent<engine::Image>()) image->SetEnabled(true);
    // Scale 0 at t = 0, briefly above 1, then exactly 1 at the end, whatever scale was set before.
    star.SetLocalScale(engine::Vec3::One() * engine::EaseValue(engine::Ease::OutBack, t));
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> StarAppearController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorLayer layer{.name = "Base", .defaultState = "Appear"};
        layer.states = {{.name = "Appear", .length = kStarAppearSeconds, .pose = PoseStar}};
        c->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace content
