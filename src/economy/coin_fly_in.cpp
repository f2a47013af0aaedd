/*
 * Builds the coin burst from one settings row: each copy of the template is scattered around the
 * spawn point, grows from nothing, waits, flies to the destination while fading, and is destroyed
 * when its lifetime ends. The whole sequence is queued in one call through tween delays and a
 * delayed destroy, so nothing here runs per frame.
 */
#include "economy/coin_fly_in.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_layout.h"
#include "platform/ui/widget_move.h"
#include "services/sound_manager.h"

namespace {
constexpr float kFlySeconds = 1;
constexpr float kFadeSeconds = 1;

// On a flat canvas only the offset's x and y count.
void PlaceAround(engine::SceneObject& coin, const engine::SceneObject& spawn, engine::Vec3 offset) {
    auto centre = engine::PivotOnScreen(spawn);
    auto parent = coin.parent() ? engine::LayoutOf(*coin.parent()) : std::nullopt;
    // Without a screen pivot or a laid-out parent the coin stays where it was created.
    if (!centre || !parent) return;
    // The offset is in the parent's local units: at 2 pixels per unit, an offset of 100 moves the
    // coin 200 pixels.
    engine::PlacePivotAt(coin, *centre + engine::Vec2{offset.x * parent->pixelsPerUnit.x, offset.y * parent->pixelsPerUnit.y});
}
}  // namespace

std::vector<engine::Ref<engine::SceneObject>> PlayCoinFlyIn(const CoinFlyInRow& row) {
    std::vector<engine::Ref<engine::SceneObject>> coins;
    if (!row.coinRef || !row.spawnPoint || !row.destination) return coins;
    engine::Engine& e = row.coinRef->engine();
    for (int k = 0; k < kFlyInCoins; ++k) {
        engine::SceneObject& coin = e.Instantiate(*row.coinRef, row.coinRef->parent());
        coin.SetActive(true);
        PlaceAround(coin, *row.spawnPoint, e.random().InsideUnitSphere() * row.spread);
        if (row.scale) coin.SetLocalScale(engine::Vec3::One() * *row.scale);
        // The final size is read before the scale is zeroed; the other way round the coin would
        // grow to zero.
        engine::Vec3 size = coin.localScale();
        coin.SetLocalScale({0, 0, 0});
        engine::ScaleTo(coin, size, e.random().Range(0.25f, 0.6f));
        // With an extra delay of 0.5 a coin leaves 0.9 to 1.3 seconds after the start and arrives
        // one second later.
        float wait = e.random().Range(0.4f, 0.8f);
        engine::MoveWidgetTo(coin, *row.destination, kFlySeconds)
            .SetDelay(wait + row.extraMoveDelay)
            .SetEase(engine::Ease::InBack);
        if (auto* image = coin.GetComponent<engine::Image>())
            engine::FadeTo(*image, 0, kFadeSeconds).SetDelay(row.fadeDelay);
        e.Destroy(coin, row.lifetime);
        // The mute flag is read once here, so muting later does not cancel clinks already
        // scheduled.
        if (row.clink && !SoundManager::ismutesound)
            if (auto* source = coin.GetComponent<engine::AudioSource>())
                source->PlayDelayed(row.clink->first + row.clink->step * static_cast<float>(k));
        coins.emplace_back(&coin);
    }
    return coins;
}
