#include "app/plan_keeper.h"

#include <gtest/gtest.h>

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

}  // namespace
