/*
 * Handles two sets of stars: the slots in stars, which are lit as stars are collected, and
 * starAnimators, which ShowStars() switches on one after another up to starsCollected.
 * CollectStar() flies a piece to the slot that the shared index names and then moves index on.
 * HideStars() clears the count and puts both sets away. The flights are routines that pause
 * between steps, so a piece is checked again after each wait before it is used.
 */
#include "flow/game_manager.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_move.h"
#include "services/sound_manager.h"
#include "ui/flying_piece.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {
namespace {
constexpr float kBeforeStars = 1;
constexpr float kBetweenStars = 0.5f;
constexpr float kStarRiseSeconds = 0.7f;
constexpr float kStarFlySeconds = 0.5f;
constexpr float kStarShrinkSeconds = 1;
constexpr float kStarPieceScale = 2;
constexpr int kPickupClip = 3;

bool SoundsOn() { return SoundManager::obj && !SoundManager::ismutesound; }

void PlayOwnSound(engine::SceneObject& object) {
    if (!SoundsOn()) return;
    if (auto* source = object.GetComponent<engine::AudioSource>()) source->Play();
}

// Looks at direct children only and returns the particles of the first that has them, or null.
engine::ParticleSystem* ChildParticles(const engine::SceneObject& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (auto* particles = object.child(i).GetComponent<engine::ParticleSystem>()) return particles;
    return nullptr;
}

// The slot `index` names, when there is one.
engine::SceneObject* Slot(const std::vector<engine::Ref<engine::SceneObject>>& slots, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return nullptr;
    return slots[static_cast<std::size_t>(index)].get();
}
}  // namespace

engine::Routine UIHandlerBase::ShowStars() {
    co_await engine::Wait(kBeforeStars);
    engine().log().Info("ShowStars ", starsCollected);
    // starsCollected is read afresh after each wait, so HideStars() setting it to 0 ends the
    // sequence early.
    for (int i = 0; i < starsCollected; ++i) {
        // Never more stars than the page has, whatever the count says.
        if (static_cast<std::size_t>(i) < starAnimators.size())
            if (engine::Animator* star = starAnimators[static_cast<std::size_t>(i)].get()) {
                star->object().SetActive(true);
                star->SetEnabled(true);
                PlayOwnSound(star->object());
            }
        co_await engine::Wait(kBetweenStars);
    }
}

engine::Routine UIHandlerBase::CollectStar(int, const engine::SceneObject& tr) {
    if (!starPeiceRef || !keyOrgPoint) co_return;
    // The position is copied before the first wait, because tr is a reference and its object may
    // be gone when the routine resumes.
    engine::Vec3 from = tr.position();
    engine::Ref<engine::SceneObject> piece(&SpawnFlyingPiece(*starPeiceRef, *keyOrgPoint, from));
    piece->SetLocalScale(engine::Vec3::One() * kStarPieceScale);
    engine().log().Info("destinationP ", index, " orgObj ", from);
    if (SoundManager::obj) SoundManager::obj->PlaySource4Clip(kPickupClip, 0);
    co_await engine::Wait(kStarRiseSeconds);

    if (piece) {
        if (engine::SceneObject* slot = Slot(stars, index)) engine::MoveWidgetTo(*piece, *slot, kStarFlySeconds);
        // The shrink from 2 to 1 is set for one second, but the piece is destroyed after the
        // half-second flight, so it is cut off on the way.
        engine::ScaleTo(*piece, engine::Vec3::One(), kStarShrinkSeconds);
    }
    co_await engine::Wait(kStarFlySeconds);

    if (piece) engine().Destroy(*piece);
    // Past the last slot Slot() gives null: the piece still appears and is destroyed, but nothing
    // is lit.
    if (engine::SceneObject* slot = Slot(stars, index))
        if (auto* image = slot->GetComponent<engine::Image>()) image->color = engine::Color::White();
    // Moves on only after the landing; the early return above leaves it where it was.
    ++index;
}

void UIHandlerBase::ShowStar(int i) {
    engine::SceneObject* star = Slot(stars, i);
    if (!star) return;
    star->SetActive(true);
    if (auto* particles = ChildParticles(*star)) particles->Play();
    engine::PunchScale(*star, {3, 3, 3}, 0.5f, 1, 2);
    PlayOwnSound(*star);
}

void UIHandlerBase::ResetLCStars() {
    for (auto& star : starAnimators) {
        if (!star) continue;
        // Only the image, the animator and the particles are turned off; the object's own active
        // state is left alone.
        if (auto* image = star->object().GetComponent<engine::Image>()) image->SetEnabled(false);
        star->SetEnabled(false);
        if (auto* particles = ChildParticles(star->object())) particles->Stop();
    }
}

void UIHandlerBase::HideStars() {
    starsCollected = 0;
    for (auto& star : stars)
        if (star) star->SetActive(false);
    ResetLCStars();
}

// Flies one piece from the manager's destinationPoint to slot 1, whatever index says, and neither
// lights that slot nor moves index.
engine::Routine UIHandlerBase::StarFillEffect() {
    GameManager* manager = GameManager::Instance();
    if (!starPeiceRef || !keyOrgPoint || !manager || !manager->destinationPoint) co_return;
    engine::Ref<engine::SceneObject> piece(
        &SpawnFlyingPiece(*starPeiceRef, *keyOrgPoint, manager->destinationPoint->position()));
    co_await engine::Wait(0.1f);
    if (engine::SceneObject* slot = Slot(stars, 1); slot && piece) engine::MoveWidgetTo(*piece, *slot, kStarFlySeconds);
    co_await engine::Wait(kStarFlySeconds);
    if (piece) engine().Destroy(*piece);
}

}  // namespace BaseGame
