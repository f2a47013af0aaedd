#pragma once
// The pages of a scene's page controller by number, as its `pages` array holds them. Every
// caller names a page through these, never by a number of its own.

namespace BaseGame {

namespace GamePage {
enum Number : int {
    InGame = 0,
    LevelFailed = 1,
    LevelComplete = 2,
    // The same page shows the continue offer or the vehicle selection.
    PreFail = 3,
    VehicleSelection = 3,
    Settings = 4,
    Pause = 5,
    Store = 6,
    ChestRoom = 7,
};
}  // namespace GamePage

namespace MenuPage {
enum Number : int {
    Start = 0,
    // The level-select page, where a retry from the level-failed page lands.
    Levels = 5,
};
}  // namespace MenuPage

}  // namespace BaseGame
