#include "app/plan_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "levels/pattern_table_cache.h"
#include "levels/slide_model.h"

namespace {

constexpr int E = levels::BoardState::kEmpty;

// The 8-puzzle: every block home on its own cell, the empty cell last.
app::BoardReading Reading(std::vector<int> cells, std::vector<int> unlocked = {0, 1, 2, 3, 4, 5, 6, 7}) {
    std::vector<std::vector<int>> allowed(9);
    for (int cell = 0; cell < 8; ++cell) allowed[static_cast<std::size_t>(cell)] = {cell};
    return {levels::BoardState(3, std::move(cells)), levels::SolutionRule(3, allowed), std::move(unlocked)};
}

// Plays the keeper's moves to the end; the number of slides it took.
int PlayOut(app::PlanKeeper& keeper, app::BoardReading& reading) {
    int slides = 0;
    while (!reading.rule.isSolved(reading.state) && slides < 100) {
        auto next = keeper.NextMove(reading);
        if (!next.move || !reading.state.apply(*next.move)) return -1;
        ++slides;
    }
    return slides;
}

// The hardest 8-puzzle layout, 31 slides: one search plans all of them.
TEST(PlanKeeperTest, FollowsOnePlanToTheEnd) {
    app::PlanKeeper keeper;
    auto reading = Reading({7, 5, 6, 1, 4, 3, 2, E, 0});
    auto first = keeper.NextMove(reading);
    ASSERT_TRUE(first.move);
    // A swipe that did not move its block: the same slide again, no new search.
    EXPECT_EQ(keeper.NextMove(reading).move, first.move);
    EXPECT_EQ(PlayOut(keeper, reading), 31);
    EXPECT_EQ(keeper.searches(), 1);
}

// A board that is not where the plan expects it is planned again, still optimally.
TEST(PlanKeeperTest, PlansAgainOffThePlan) {
    app::PlanKeeper keeper;
    auto reading = Reading({0, 1, 2, 3, 4, 5, E, 6, 7});  // two slides from solved
    auto first = keeper.NextMove(reading);
    ASSERT_EQ(first.move, (levels::Move{6, levels::Direction::left}));
    ASSERT_TRUE(reading.state.apply({3, levels::Direction::back}));  // the player's own slide instead
    EXPECT_EQ(PlayOut(keeper, reading), 3);
    EXPECT_EQ(keeper.searches(), 2);

    // The planned block locked: planned again among the blocks that may move.
    auto locked = Reading({0, 1, 2, 3, 4, 5, E, 6, 7});
    ASSERT_TRUE(keeper.NextMove(locked).move);
    locked.unlockedBlocks = {3};
    auto next = keeper.NextMove(locked);
    ASSERT_TRUE(next.move);
    EXPECT_EQ(next.move->block, 3);
}

TEST(PlanKeeperTest, SaysWhyThereIsNoMove) {
    app::PlanKeeper keeper;
    auto swapped = Reading({1, 0, 2, 3, 4, 5, 6, 7, E});
    auto next = keeper.NextMove(swapped);
    EXPECT_FALSE(next.move);
    EXPECT_EQ(next.status, levels::SolveStatus::unsolvable);
}

// A board hard enough for tables (a fifteen-puzzle layout of 55 slides): with a cache directory
// the tables its plan built are left there, whole, for the next run to read.
TEST(PlanKeeperTest, KeepsTheTablesItBuiltInTheCacheDirectory) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("rb-plan-tables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::vector<std::vector<int>> allowed(16);
    for (int cell = 1; cell < 16; ++cell) allowed[static_cast<std::size_t>(cell)] = {cell};
    std::vector<int> cells = {13, 5, 4, 10, 9, 12, 8, 14, 2, 3, 7, 1, 0, 15, 11, 6};
    for (int& c : cells) c = c == 0 ? E : c;
    std::vector<int> everyBlock;
    for (int b = 1; b < 16; ++b) everyBlock.push_back(b);
    const app::BoardReading reading{levels::BoardState(4, cells), levels::SolutionRule(4, allowed), everyBlock};

    app::PlanKeeper::KeepTablesIn(dir);
    app::PlanKeeper keeper;
    const auto planned = keeper.NextMove(reading);
    app::PlanKeeper::KeepTablesIn(std::nullopt);
    ASSERT_TRUE(planned.move);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.path().extension() == ".bin" ? 1 : 0;
    EXPECT_EQ(files, 1u);
    const levels::SlideModel model(reading.rule, reading.state);
    bool readBack = false;
    // Whatever table size and build the bot chose: the one file there reads back.
    for (std::uint64_t entries = 1; entries <= (std::uint64_t{1} << 24) && !readBack; entries *= 2) {
        for (bool follow : {false, true}) {
            const levels::PatternTableCache cache(dir);
            if (std::filesystem::exists(cache.fileFor(model, entries, follow))) readBack = cache.load(model, entries, follow).read;
        }
    }
    EXPECT_TRUE(readBack);
    std::filesystem::remove_all(dir);
}

}  // namespace
