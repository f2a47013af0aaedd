#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "app/block_swipe.h"
#include "content/scenes/game_scene.h"
#include "levels/level_reader.h"
#include "levels/level_validator.h"
#include "levels/other_road.h"
#include "levels/road_trace.h"
#include "levels/solver.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"

namespace {

using testing_support::ShippedLevels;

// Level 6's road runs down column 0, along the last row and up column 2; its curves and a
// straight also lay the road across the top row. The player lays that road in the game, the
// check (rightly, by its own rule) waits, and the validator's sole-road rule refuses the level.
TEST(PartialRoadTest, AWholeRoadOfSomePiecesLaidInTheGameIsRefusedByTheSoleRoadRule) {
    constexpr int kLevel = 6;
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", kLevel);
    const auto read = levels::readLevelFile(ShippedLevels() / name);
    ASSERT_TRUE(read.ok()) << read.error().message();
    const levels::LevelDescription& level = read.value();
    const auto& board = level.puzzleTiles;
    const auto road = levels::traceRoad(board).value();
    const auto other = levels::findOtherRoad(board, road, levels::RoadPieces::some);
    ASSERT_TRUE(other);
    ASSERT_LT(other->path.steps.size(), road.steps.size());

    // Slides that put the other road's pieces on its cells, the rest anywhere off it.
    const int cells = board._pSize * board._pSize;
    std::vector<std::vector<int>> allowed(static_cast<std::size_t>(cells));
    std::vector<bool> onOther(static_cast<std::size_t>(cells), false);
    for (const auto& step : other->path.steps) onOther[static_cast<std::size_t>(step.cell)] = true;
    for (int block = 0; block < cells; ++block) {
        for (int cell = 0; cell < cells; ++cell) {
            if (!onOther[static_cast<std::size_t>(cell)]) allowed[static_cast<std::size_t>(block)].push_back(cell);
        }
    }
    for (std::size_t k = 0; k < other->path.steps.size(); ++k) {
        allowed[static_cast<std::size_t>(other->blocks[k])] = {other->path.steps[k].cell};
    }
    const auto plan = levels::solve(levels::SolutionRule(board._pSize, allowed), levels::BoardState::scattered(board));
    ASSERT_EQ(plan.status, levels::SolveStatus::solved);

    engine::Engine e(7);
    e.scenes().Add("GameScene 1", [](engine::Engine& en) {
        content::BuildGameScene(en, {.levelsDirectory = ShippedLevels(), .testingLevel = kLevel});
    });
    e.scenes().LoadNow(0);
    engine::HeadlessDevice device(e);
    ASSERT_TRUE(device.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, 300));
    for (const auto& move : plan.moves) ASSERT_TRUE(app::SwipeBlock(device, move));
    device.RunFrames(30);

    // The game's blocks now stand whole from the entry to the gate along the other road...
    PuzzleTiles& tiles = *PuzzleTiles::Instance;
    for (std::size_t k = 0; k < other->path.steps.size(); ++k) {
        const auto at = tiles.blocksList[static_cast<std::size_t>(other->blocks[k])]->localPosition();
        const auto want = tiles.posList[static_cast<std::size_t>(other->path.steps[k].cell)];
        EXPECT_LT(std::abs(at.x - want.x) + std::abs(at.z - want.z), 1e-3f) << "cell " << other->path.steps[k].cell;
    }
    // ...and the position check does not count it: no drive, the player may go on sliding.
    const auto* car = e.FindObjectOfType<DriveCarOnComplete>();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->driving());
    EXPECT_TRUE(PuzzleController::movingActive);

    const auto lenient = levels::validateLevel(level, name, {.solve = false, .soleRoad = false, .solver = {}});
    EXPECT_TRUE(lenient.ok());
    const auto strict = levels::validateLevel(level, name, {.solve = false, .soleRoad = true, .solver = {}});
    ASSERT_EQ(strict.errors.size(), 1u);
    EXPECT_EQ(strict.errors.front().field, "puzzleTiles.tiles");
    EXPECT_NE(strict.errors.front().reason.find(levels::describeOtherRoad(*other)), std::string::npos)
        << strict.errors.front().reason;
}

}  // namespace
