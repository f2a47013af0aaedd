/*
 * Fills one settings row per screen, and the timings within a row depend on each other. A coin
 * waits 0.4 to 0.8 seconds plus the extra delay and then flies for one second, so a lifetime has
 * to cover that, the fade and the last clink. The rows hold plain pointers, so the objects must be
 * alive when the row is played.
 */
#include "economy/coin_fly_in.h"

CoinFlyInRow CoinFlyInRow::VideoCoins(engine::SceneObject& coinRef, const engine::SceneObject& genPoint,
                                      const engine::SceneObject& destinPoint) {
    // The slowest coin lands at 0.8 + 0.5 + 1 = 2.3 seconds, inside the lifetime of 3.
    return {.coinRef = &coinRef, .spawnPoint = &genPoint, .spread = 0.75f, .scale = 30.0f, .destination = &destinPoint,
            .extraMoveDelay = 0.5f, .fadeDelay = 1, .lifetime = 3};
}

CoinFlyInRow CoinFlyInRow::NotificationCoins(engine::SceneObject& coinRef, const engine::SceneObject& genPoint,
                                             const engine::SceneObject& destinPoint) {
    // No scale is set, so the template's own is kept; the fade ends at 2.5 seconds, after the last
    // landing.
    return {.coinRef = &coinRef, .spawnPoint = &genPoint, .spread = 200, .destination = &destinPoint,
            .extraMoveDelay = 0.5f, .fadeDelay = 1.5f, .lifetime = 3};
}

CoinFlyInRow CoinFlyInRow::ChestCoins(engine::SceneObject& coinRef, const engine::SceneObject& chest,
                                      const engine::SceneObject& destinatioPoint) {
    // The tenth clink starts at 1.2 + 9 * 0.12 = 2.28 seconds, just before the coin is destroyed
    // at 2.5.
    return {.coinRef = &coinRef, .spawnPoint = &chest, .spread = 1.2f, .destination = &destinatioPoint,
            .extraMoveDelay = 0.1f, .fadeDelay = 1, .lifetime = 2.5f, .clink = Clink{1.2f, 0.12f}};
}

CoinFlyInRow CoinFlyInRow::GarageCoins(engine::SceneObject& coinRef, const engine::SceneObject& destinatioPoint) {
    // The template doubles as the spawn point, so the coins burst out around it.
    return {.coinRef = &coinRef, .spawnPoint = &coinRef, .spread = 5, .destination = &destinatioPoint,
            .extraMoveDelay = 0.1f, .fadeDelay = 1, .lifetime = 2.5f};
}

CoinFlyInRow CoinFlyInRow::ScoreCoins(engine::SceneObject& coinRef, const engine::SceneObject& creationPoint,
                                      const engine::SceneObject& destinatioPoint) {
    CoinFlyInRow row = VideoCoins(coinRef, creationPoint, destinatioPoint);
    // The last clink starts at 2.0 + 9 * 0.1 = 2.9 seconds, so shortening the video row's lifetime
    // of 3 would cut it off.
    row.clink = Clink{2.0f, 0.1f};
    return row;
}
