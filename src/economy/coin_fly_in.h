#pragma once
// Ten coins that pop up around a point and fly to a coin counter. Every screen that pays coins
// with this effect plays it with its own row of settings; the coins only show, the caller adds
// the coins to the wallet itself.
#include <optional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

struct CoinFlyInRow {
    // Coin k sounds its own audio source `first` + `step` * k seconds after the start.
    struct Clink {
        float first;
        float step;
    };

    // The coin template: an image widget with an audio source; copies go under its parent.
    engine::SceneObject* coinRef = nullptr;
    // Coins start around this widget's pivot, within `spread` local units of the coins' parent.
    const engine::SceneObject* spawnPoint = nullptr;
    float spread = 0;
    // Local scale of every coin; the template's own when empty.
    std::optional<float> scale;
    const engine::SceneObject* destination = nullptr;
    // Added to each coin's own random wait before it flies.
    float extraMoveDelay = 0;
    float fadeDelay = 0;
    float lifetime = 0;
    std::optional<Clink> clink;

    // The screens that play it.
    static CoinFlyInRow VideoCoins(engine::SceneObject& coinRef, const engine::SceneObject& genPoint,
                                   const engine::SceneObject& destinPoint);
    static CoinFlyInRow NotificationCoins(engine::SceneObject& coinRef, const engine::SceneObject& genPoint,
                                          const engine::SceneObject& destinPoint);
    static CoinFlyInRow ChestCoins(engine::SceneObject& coinRef, const engine::SceneObject& chest,
                                   const engine::SceneObject& destinatioPoint);
    static CoinFlyInRow GarageCoins(engine::SceneObject& coinRef, const engine::SceneObject& destinatioPoint);
    // The level-complete page's: the video coins' flight with a clink per coin as it lands.
    static CoinFlyInRow ScoreCoins(engine::SceneObject& coinRef, const engine::SceneObject& creationPoint,
                                   const engine::SceneObject& destinatioPoint);
};

inline constexpr int kFlyInCoins = 10;

// Sets up all ten coins in this frame; each destroys itself after the row's lifetime.
std::vector<engine::Ref<engine::SceneObject>> PlayCoinFlyIn(const CoinFlyInRow& row);
