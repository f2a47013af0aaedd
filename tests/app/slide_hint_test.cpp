// The hint as a player asks for it (the H key): an arrow on the first slide of a shortest way,
// one free a level, more for a watched video.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/block_swipe.h"
#include "app/board_reading.h"
#include "app/hint_planner.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/scene_list.h"
#include "flow/level_selection_handler.h"
#include "levels/solver.h"
#include "platform/device/headless/headless_device.h"
#include "platform/input/input.h"
#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/services.h"
#include "platform/ui/widget_input.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "puzzle/slide_hint.h"
#include "puzzle/slide_log.h"
#include "support/shipped_levels.h"
#include "ui/ui_handler_base.h"
#include "widget_taps.h"

namespace {

levels::Direction DirectionOf(engine::Vec3 forward) {
    if (std::fabs(forward.x) > std::fabs(forward.z))
        return forward.x > 0 ? levels::Direction::right : levels::Direction::left;
    return forward.z > 0 ? levels::Direction::forward : levels::Direction::back;
}

class SlideHintTest : public ::testing::Test {
protected:
    void OpenGameScene(int level) {
        engine.scenes().Add("GameScene 1", [level](engine::Engine& e) {
            content::BuildGameScene(e, {.levelsDirectory = testing_support::ShippedLevels(),
                                        .testingLevel = level,
                                        .hintPlanner = app::HintPlanner()});
        });
        engine.scenes().LoadNow(0);
        WaitForPlay();
    }
    // The whole game from the boot scene, with its ad service, on `level`; the hint thinks in
    // shares of `frameBudget` nodes a frame.
    void OpenFromBoot(int level, std::uint64_t frameBudget = app::HintPlanner::kFrameBudget) {
        content::RegisterScenes(engine.scenes(), {.levelsDirectory = testing_support::ShippedLevels(),
                                                  .testingLevel = level,
                                                  .hintPlanner = app::HintPlanner(frameBudget)});
        engine.scenes().LoadNow(0);
        auto& widgets = engine.System<engine::WidgetInput>();
        ASSERT_TRUE(device.RunUntil(
            [&] {
                auto* start = engine.Find("Start");
                return start && widgets.ButtonAt(widgets.ScreenCenterOf(*start)) == start->GetComponent<engine::Button>();
            },
            600));
        device.Tap(widgets.ScreenCenterOf(*engine.Find("Start")));
        WaitForPlay();
    }
    void WaitForPlay() {
        ASSERT_TRUE(device.RunUntil(
            [] { return PuzzleTiles::Instance && PuzzleController::movingActive && SlideHint::Instance; }, 900));
    }
    levels::SolveResult Solve() const {
        auto reading = app::ReadBoard(*PuzzleTiles::Instance);
        levels::SolveOptions anyRoad;
        anyRoad.anyRoad = reading->road;
        return levels::solve(reading->rule, reading->state, anyRoad);
    }
    // The slide the shown arrow stands for.
    levels::Move Hinted() const {
        const engine::SceneObject& arrow = *SlideHint::Instance->arrow;
        const auto& blocks = PuzzleTiles::Instance->blocksList;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (!blocks[b]) continue;
            engine::Vec3 d = blocks[b]->position() - arrow.position();
            if (d.x * d.x + d.z * d.z < 1e-4f) return {static_cast<int>(b), DirectionOf(arrow.forward())};
        }
        ADD_FAILURE() << "the arrow lies on no block";
        return {};
    }
    void AskForHint() {
        device.PressKey('H');
        device.RunFrames(2);
    }
    // The bulb pressed on a board whose search takes many frames: it is thinking, and says so.
    void PressBulbOnAHardBoard() {
        ASSERT_TRUE(testing_support::TapWhenPressable(device, "Hint"));
        device.RunFrames(2);
        ASSERT_TRUE(SlideHint::Instance->thinking());
        EXPECT_FALSE(SlideHint::Instance->showing());
        EXPECT_NE(engine.Find("Hint thinking"), nullptr) << "the bulb shows it is thinking";
    }
    // Runs until the hint's thinking is over; the frames it took.
    int FramesToThinkItOut() {
        int frames = 0;
        while (SlideHint::Instance->thinking() && frames < 3000) {
            device.RunFrames(1);
            ++frames;
        }
        return frames;
    }
    // The shown arrow's slide, made: it is the first of a shortest way from where the board stood.
    void ExpectTheArrowOnAShortestWay() {
        ASSERT_TRUE(SlideHint::Instance->showing());
        const std::size_t shortest = Solve().moves.size();
        ASSERT_TRUE(app::SwipeBlock(device, Hinted()));
        EXPECT_EQ(Solve().moves.size() + 1, shortest) << "the hinted slide is on a shortest way";
    }
    // The last level, its hint thought out in small shares so that it takes many frames
    // whichever road is nearest.
    static constexpr int kLastLevel = 100;
    static constexpr std::uint64_t kSmallShare = 20000;

    engine::Engine engine{4};
    engine::HeadlessDevice device{engine};
};

TEST_F(SlideHintTest, TheFreeHintShowsTheFirstSlideOfAShortestWayAndGoesWithTheSlide) {
    OpenGameScene(40);
    const auto before = Solve();
    ASSERT_EQ(before.status, levels::SolveStatus::solved);
    EXPECT_FALSE(SlideHint::Instance->showing());
    AskForHint();
    ASSERT_TRUE(SlideHint::Instance->showing());
    const levels::Move hinted = Hinted();
    ASSERT_TRUE(app::SwipeBlock(device, hinted));
    EXPECT_FALSE(SlideHint::Instance->showing()) << "the slide takes the arrow away";
    EXPECT_EQ(Solve().moves.size() + 1, before.moves.size()) << "the hinted slide is on a shortest way";
    AskForHint();
    EXPECT_FALSE(SlideHint::Instance->showing()) << "one free hint a level, and this scene has no videos";
}

TEST_F(SlideHintTest, OneSlideFromSolvedTheHintIsTheSolvingSlide) {
    OpenGameScene(12);
    const auto solution = Solve().moves;
    for (std::size_t i = 0; i + 1 < solution.size(); ++i) ASSERT_TRUE(app::SwipeBlock(device, solution[i]));
    AskForHint();
    ASSERT_TRUE(SlideHint::Instance->showing());
    ASSERT_TRUE(app::SwipeBlock(device, Hinted()));
    auto* car = engine.FindObjectOfType<DriveCarOnComplete>();
    EXPECT_TRUE(car && car->driving());
}

TEST_F(SlideHintTest, TheTutorialLevelsShowTheirOwnArrowsOnly) {
    OpenGameScene(4);
    AskForHint();
    EXPECT_FALSE(SlideHint::Instance->showing());
}

TEST_F(SlideHintTest, FurtherHintsComeWithAWatchedVideoOnly) {
    OpenFromBoot(12);
    auto* video = dynamic_cast<engine::LocalRewardedVideo*>(&engine::CurrentServices().rewardedVideo());
    ASSERT_NE(video, nullptr);
    AskForHint();
    ASSERT_TRUE(SlideHint::Instance->showing());
    ASSERT_TRUE(app::SwipeBlock(device, Hinted()));
    AskForHint();
    ASSERT_TRUE(video->isShowing()) << "the second hint asks for a video";
    video->CloseEarly();
    device.RunFrames(5);
    EXPECT_FALSE(SlideHint::Instance->showing()) << "a video closed early pays nothing";
    device.RunUntil([&] { return video->IsLoaded(); }, 600);
    AskForHint();
    ASSERT_TRUE(video->isShowing());
    video->FinishShowing();
    device.RunUntil([] { return SlideHint::Instance->showing(); }, 120);
    EXPECT_TRUE(SlideHint::Instance->showing());
}

// A long search is spread over frames: the bulb thinks, then the arrow shows the first slide of
// a shortest way.
TEST_F(SlideHintTest, OnTheLastLevelTheBulbThinksOverFramesThenShowsTheFirstSlideOfAShortestWay) {
    OpenFromBoot(kLastLevel, kSmallShare);
    PressBulbOnAHardBoard();
    EXPECT_GT(FramesToThinkItOut(), 10) << "the search is spread over frames";
    EXPECT_EQ(engine.Find("Hint thinking"), nullptr);
    ExpectTheArrowOnAShortestWay();
}

// A slide, a page over the board or an undo while the bulb thinks puts the question away: no arrow
// comes for a board that is gone, and the free hint is still there for the board as it is now.
TEST_F(SlideHintTest, ASlideAPageOrAnUndoWhileTheBulbThinksPutsTheQuestionAway) {
    OpenFromBoot(kLastLevel, kSmallShare);
    const std::vector<std::function<void()>> interruptions = {
        [&] { ASSERT_TRUE(app::SwipeBlock(device, Solve().moves.front())); },
        [&] {
            BaseGame::UIHandlerBase::Instance->PauseGame();
            device.RunFrames(2);
            EXPECT_FALSE(SlideHint::Instance->thinking());
            BaseGame::UIHandlerBase::Instance->ResumeGame();
            device.RunUntil([] { return PuzzleController::BoardTakesSlides(); }, 300);
        },
        // Takes back the first interruption's slide.
        [&] {
            device.PressKey(static_cast<int>(engine::Key::Back));
            device.RunUntil([] { return PuzzleController::BoardTakesSlides(); }, 300);
            EXPECT_EQ(SlideLog::Instance->slides(), 0);
        },
    };
    for (std::size_t i = 0; i < interruptions.size(); ++i) {
        SCOPED_TRACE(i);
        PressBulbOnAHardBoard();
        interruptions[i]();
        EXPECT_FALSE(SlideHint::Instance->thinking()) << i;
        device.RunFrames(400);
        EXPECT_FALSE(SlideHint::Instance->showing()) << i << ": no arrow for a question put away";
    }
    PressBulbOnAHardBoard();
    FramesToThinkItOut();
    ExpectTheArrowOnAShortestWay();
}

// Behind a page (here the continue offer) the board is out of reach: no arrow for it.
TEST_F(SlideHintTest, NoHintWhileAPageCoversTheBoard) {
    OpenGameScene(40);
    auto& pages = *BaseGame::UIHandlerBase::Instance;
    pages.Fail();
    pages.Fail();
    device.RunFrames(2);
    ASSERT_EQ(pages.currentPageIndex, BaseGame::GamePage::PreFail);
    AskForHint();
    EXPECT_FALSE(SlideHint::Instance->showing());
    pages.ContinueGame();
    device.RunFrames(2);
    AskForHint();
    EXPECT_TRUE(SlideHint::Instance->showing()) << "the free hint is still there once play goes on";
}

}  // namespace
