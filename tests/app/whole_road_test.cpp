#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/block_swipe.h"
#include "content/scenes/game_scene.h"
#include "levels/level_goal.h"
#include "levels/level_reader.h"
#include "levels/road_trace.h"
#include "levels/solver.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"

namespace {

using testing_support::ShippedLevels;

levels::LevelDescription ShippedLevel(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", number);
    auto read = levels::readLevelFile(ShippedLevels() / name);
    EXPECT_TRUE(read.ok()) << read.error().message();
    return read.ok() ? read.value() : levels::LevelDescription{};
}

// Slides that make the road whole but leave `keepEmpty` empty, a ground cell the solver's own
// answer fills: the rule of the level with that cell taken out of the ground blocks' cells.
std::vector<levels::Move> WholeRoadLeaving(const levels::PuzzleTilesDescription& board, int keepEmpty) {
    const auto road = levels::traceRoad(board).value();
    const levels::SolutionRule rule = levels::SolutionRule::fromDescription(board);
    std::vector<std::vector<int>> allowed;
    for (int block = 0; block < rule.size() * rule.size(); ++block) {
        std::vector<int> cells = rule.allowedCells(block);
        if (!road.passes(block)) std::erase(cells, keepEmpty);
        allowed.push_back(cells);
    }
    const auto result = levels::solve(levels::SolutionRule(rule.size(), allowed), levels::BoardState::scattered(board));
    return result.status == levels::SolveStatus::solved ? result.moves : std::vector<levels::Move>{};
}

bool Driving(engine::Engine& e) {
    auto* car = e.FindObjectOfType<DriveCarOnComplete>();
    return car && car->driving();
}

// The game counts any whole road, not only the layout the solver ends on: a layout with
// another cell left empty and a ground block on the designer's empty cell, reached by other
// slides, starts the drive at its last slide.
TEST(WholeRoadTest, AWholeRoadByOtherSlidesThanTheSolversStartsTheDrive) {
    for (int number : {12, 26, 29}) {
        const auto level = ShippedLevel(number);
        const auto& board = level.puzzleTiles;
        const levels::SolutionRule rule = levels::SolutionRule::fromDescription(board);
        const levels::LevelGoal goal(level);
        levels::BoardState solverEnd = levels::BoardState::scattered(board);
        const auto solver = levels::solve(rule, solverEnd);
        ASSERT_EQ(solver.status, levels::SolveStatus::solved) << number;
        for (const auto& m : solver.moves) solverEnd.apply(m);

        // Another cell to leave empty, and slides that never show a whole road (any road) before
        // the last.
        const auto road = levels::traceRoad(board).value();
        std::vector<levels::Move> other;
        for (int cell = 0; cell < solverEnd.cellCount() && other.empty(); ++cell) {
            const bool designedEmpty = std::find(board.blanks.begin(), board.blanks.end(), cell) != board.blanks.end();
            if (road.passes(cell) || designedEmpty || solverEnd.blockAt(cell) == levels::BoardState::kEmpty) continue;
            auto moves = WholeRoadLeaving(board, cell);
            levels::BoardState s = levels::BoardState::scattered(board);
            bool early = false;
            for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
                s.apply(moves[i]);
                early = early || goal.reached(s);
            }
            if (!moves.empty() && !early) other = moves;
        }
        ASSERT_FALSE(other.empty()) << number;
        ASSERT_NE(other, solver.moves) << number;
        // It ends with a ground block on a cell the designer left empty, which the check counts.
        levels::BoardState end = levels::BoardState::scattered(board);
        for (const auto& m : other) end.apply(m);
        bool groundOnDesignedEmpty = false;
        for (int blank : board.blanks) groundOnDesignedEmpty = groundOnDesignedEmpty || end.blockAt(blank) != levels::BoardState::kEmpty;
        EXPECT_TRUE(groundOnDesignedEmpty) << number;

        engine::Engine e(7);
        e.scenes().Add("GameScene 1", [number](engine::Engine& en) {
            content::BuildGameScene(en, {.levelsDirectory = ShippedLevels(), .testingLevel = number});
        });
        e.scenes().LoadNow(0);
        engine::HeadlessDevice device(e);
        ASSERT_TRUE(device.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, 300));
        for (std::size_t i = 0; i < other.size(); ++i) {
            EXPECT_FALSE(Driving(e)) << number << " drive before slide " << i;
            ASSERT_TRUE(app::SwipeBlock(device, other[i])) << number << " slide " << i;
        }
        EXPECT_TRUE(Driving(e)) << number;
        EXPECT_FALSE(PuzzleController::movingActive) << number;
    }
}

}  // namespace
