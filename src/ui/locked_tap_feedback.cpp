/*
 * Looks under each new press for a locked button, then for a locked block, and answers with a
 * punch tween and a sound. Buttons are found through the widget graphic at that point, blocks
 * through a ray cast from the main camera. Buttons come first because a press on any graphic ends
 * the search before the board is tried.
 */
#include "ui/locked_tap_feedback.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "platform/ui/widget_input.h"
#include "puzzle/puzzle_block.h"
#include "services/sound_manager.h"

namespace {
constexpr float kPickRayLength = 1000.0f;
constexpr int kShakes = 6;
}  // namespace

engine::SceneObject* LockedTapFeedback::LockedButtonAt(engine::Vec2 screen) const {
    engine::Graphic* graphic = engine().System<engine::WidgetInput>().GraphicAt(screen);
    if (!graphic) return nullptr;
    for (const auto& button : lockedButtons) {
        // Locked means the component is switched off while its object is still showing; unset,
        // enabled and hidden buttons are passed over.
        if (!button || button->enabled() || !button->object().activeInHierarchy()) continue;
        const engine::SceneObject& o = graphic->object();
        // The graphic hit may be a child of the button, such as its label, but the button's own
        // object is returned so that it shakes as a whole.
        if (&o == &button->object() || o.IsChildOf(button->object())) return &button->object();
    }
    return nullptr;
}

engine::SceneObject* LockedTapFeedback::LockedBlockAt(engine::Vec2 screen) const {
    auto* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    auto hit = engine().System<engine::PhysicsWorld>().Raycast(camera->ScreenPointToRay(screen), kPickRayLength);
    if (!hit) return nullptr;
    // The ray may hit a child part, so the search climbs to the nearest PuzzleBlock. That block
    // alone decides: if it is unlocked, the result is null.
    for (engine::SceneObject* o = hit->object; o; o = o->parent())
        if (auto* block = o->GetComponent<PuzzleBlock>()) return block->isLocked ? o : nullptr;
    return nullptr;
}

void LockedTapFeedback::Update() {
    const engine::Input& input = engine().input();
    if (!input.pointerWentDown()) return;
    const engine::Vec2 at = input.pressPosition();
    if (engine::SceneObject* button = LockedButtonAt(at)) {
        // Ends tweens still running on the button, so quick taps do not pile shakes on one
        // another.
        engine::KillTweensOf(*button, true);
        engine::PunchPosition(*button, {buttonShake, 0, 0}, seconds, kShakes, 1);
        Answer();
        return;
    }
    // A press on a widget is the widget's, not the board's.
    if (!watchBlocks || engine().System<engine::WidgetInput>().GraphicAt(at)) return;
    if (engine::SceneObject* block = LockedBlockAt(at)) {
        engine::KillTweensOf(*block, true);
        engine::PunchRotation(*block, {0, blockTurn, 0}, seconds, kShakes, 1);
        Answer();
    }
}

void LockedTapFeedback::Answer() {
    // The sound plays on this object's own source, outside the sound manager's channels, so the
    // mute flag has to be checked here.
    if (SoundManager::ismutesound) return;
    if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

void LockedTapFeedback::RemapRefs(const engine::RefRemap& map) {
    for (auto& button : lockedButtons) map(button);
}
