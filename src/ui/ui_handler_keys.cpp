/*
 * Shows the chest keys the player holds and plays the flight of a newly picked one. ShowStoredKeys
 * colours the slots from the stored count, while CollectAKey only animates a piece and switches
 * its slot object on; it neither stores the key nor colours the slot.
 */
#include "economy/chest_keys.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_move.h"
#include "services/sound_manager.h"
#include "ui/flying_piece.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {
namespace {
constexpr float kKeyRiseSeconds = 0.75f;
constexpr float kKeyFlySeconds = 1;
constexpr float kKeyLandedScale = 0.6f;
constexpr int kPickupClip = 3;

void Colour(const engine::Ref<engine::SceneObject>& slot, engine::Color color) {
    if (!slot) return;
    if (auto* image = slot->GetComponent<engine::Image>()) image->color = color;
}
}  // namespace

void UIHandlerBase::ShowStoredKeys() {
    if (keys.empty()) return;
    // Goes back to the unlit colour first, so slots of keys spent since the last call do not stay
    // lit.
    for (auto& slot : keys) Colour(slot, keysDefaultColor);
    engine().log().Info("keysCollected ", ChestKeysHeld());
    // A save edited to hold more keys than there are slots lights every slot and no more.
    for (int i = 0; i < ChestKeysHeld() && static_cast<std::size_t>(i) < keys.size(); ++i)
        Colour(keys[static_cast<std::size_t>(i)], engine::Color::White());
}

engine::Routine UIHandlerBase::CollectAKey(int indx) {
    if (!keyRef || !keyOrgPoint || !keyGenPoint) co_return;
    engine::Ref<engine::SceneObject> key(&SpawnFlyingPiece(*keyRef, *keyOrgPoint, keyGenPoint->position()));
    if (SoundManager::obj) SoundManager::obj->PlaySource4Clip(kPickupClip, 0);
    co_await engine::Wait(kKeyRiseSeconds);

    // With an index of -1 or past the last slot, the piece still rises and is removed, but flies
    // nowhere.
    bool hasSlot = indx >= 0 && static_cast<std::size_t>(indx) < keys.size() && keys[static_cast<std::size_t>(indx)];
    if (key && hasSlot) {
        // Move and scaling last as long as the wait below, so the piece is destroyed as it lands.
        engine::MoveWidgetTo(*key, *keys[static_cast<std::size_t>(indx)], kKeyFlySeconds);
        engine::ScaleTo(*key, engine::Vec3::One() * kKeyLandedScale, kKeyFlySeconds);
    }
    co_await engine::Wait(kKeyFlySeconds);

    if (key) engine().Destroy(*key);
    // Piece and slot are checked again because either may have gone during the wait.
    if (hasSlot && keys[static_cast<std::size_t>(indx)]) keys[static_cast<std::size_t>(indx)]->SetActive(true);
}

}  // namespace BaseGame
