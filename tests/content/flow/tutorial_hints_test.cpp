// The tutorial of the shipped levels 1 to 5, played through real swipes in the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "content/scenes/game_scene.h"
#include "economy/game_enums.h"
#include "flow/game_manager.h"
#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "platform/device/headless/headless_device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/widget_layout.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_input.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"
#include "ui/ui_handler.h"

namespace {

using BaseGame::HelpHandler;

// One level's walk through the tutorial. The two vectors run in parallel: PlayScript indexes both
// with the same step number, so they need equal length.
struct Script {
    int level;
    std::vector<int> freeBlock;  // the only block free at each step, hierarchy numbering
    std::vector<int> flagAfter;  // the "help" flag stored by each step
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Script; without it a failing parameter is printed as raw bytes.
void PrintTo(const Script& script, std::ostream* os) { *os << "level " << script.level; }

// Ordered by level, so a level's script sits at index level - 1. Neighbours can share a flag:
// level 2 ends on help2 and level 3 starts with it, and help3 joins levels 3 and 4 the same way.
// PlayScript wants a flag unset before its step, so a shared one must be cleared between two
// scripts played in a row.
const std::vector<Script> kScripts = {
    {1, {12}, {1}},
    {2, {8, 9}, {1, 2}},
    {3, {1, 3}, {2, 3}},
    {4, {9, 9, 1, 1, 1}, {3, 4, 5, 6, 7}},
    {5, {6, 9, 8}, {9, 10, 11}},
};

// Builds the game scene straight on a headless device. Open has to come first, since the helpers
// that look at the board read the loaded scene and its singletons. Blocks are named by their index
// in Blocks(), the numbering the scripts use.
class TutorialTest : public ::testing::Test {
protected:
    // The play gates are process-wide; each case starts from a closed gate.
    TutorialTest() {
        // Open waits for this to turn true, so a true left over from another case could end the
        // wait before the new board is ready to be swiped.
        PuzzleController::movingActive = false;
        BaseGame::GameManager::gameActive = false;
    }
    void Open(int level, bool developmentKeys = false) {
        engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, level);
        engine.scenes().Add("GameScene 1", [developmentKeys](engine::Engine& e) {
            content::BuildGameScene(e, {.levelsDirectory = testing_support::ShippedLevels(),
                                        .developmentKeys = developmentKeys});
        });
        engine.scenes().LoadNow(0);
        ASSERT_TRUE(device.RunUntil([] { return PuzzleController::movingActive; }, 3 * 60));
    }
    std::vector<PuzzleBlock*> Blocks() const { return PuzzleTiles::Instance->object().GetComponentsInChildren<PuzzleBlock>(); }
    // Lists the unlocked blocks in ascending index order. Comparing the result with a one-element
    // vector, such as {12} for level 1, therefore checks both that this block is free and that no
    // other one is.
    std::vector<int> FreeBlocks() const {
        std::vector<int> free;
        auto blocks = Blocks();
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (!blocks[i]->isLocked) free.push_back(static_cast<int>(i));
        return free;
    }
    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Drags across the block the way `along` points on the ground, and lets the slide end.
    void Swipe(const engine::SceneObject& block, engine::Vec3 along) {
        engine::Vec2 from = ScreenOf(block.position());
        // Ground x and z are taken over as screen x and y, so a direction of (0, 0, 1) becomes a
        // drag of 120 along screen y. Nothing is projected here, which works as long as the
        // camera's view is lined up with the ground axes.
        device.Drag(from, from + engine::Vec2{along.x * 120, along.z * 120});
        device.RunSeconds(0.5f);
    }
    std::vector<engine::Vec3> Positions() const {
        std::vector<engine::Vec3> out;
        for (auto* b : Blocks()) out.push_back(b->object().localPosition());
        return out;
    }
    // A block other than `free` next to an empty cell, and the way into that cell.
    std::pair<const engine::SceneObject*, engine::Vec3> LockedBlockBesideAGap(int free) const {
        // Looks for a cell of posList that no block stands on, then for a block one tile away from
        // it. The lock is not tested: the block found is locked as long as `free` is the one
        // unlocked block. With no such pair the pointer is null, so callers check it before
        // swiping.
        auto blocks = Blocks();
        const float space = PuzzleTiles::Instance->tileSpace;
        for (const auto& cell : PuzzleTiles::Instance->posList) {
            bool taken = false;
            for (auto* b : blocks) taken = taken || (b->object().localPosition() - cell).SqrLength() < 1e-4f;
            if (taken) continue;
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                engine::Vec3 towards = cell - blocks[i]->object().localPosition();
                // A diagonal neighbour is about 1.41 tile spaces away and drops out here, so the
                // direction returned runs along a row or column.
                if (static_cast<int>(i) != free && std::abs(towards.Length() - space) < 1e-3f)
                    return {&blocks[i]->object(), towards.Normalized()};
            }
        }
        return {nullptr, {}};
    }
    static int Flag(int n) { return engine::CurrentPrefs().GetInt("help" + std::to_string(n), 0); }
    static bool Driving() {
        auto* car = engine::Engine::Current().FindObjectOfType<DriveCarOnComplete>();
        return car && car->driving();
    }

    void TapShown(const std::string& name) {
        engine::SceneObject* widget = engine.Find(name);
        ASSERT_NE(widget, nullptr) << name;
        device.Tap(engine.System<engine::WidgetInput>().ScreenCenterOf(*widget));
    }
    // Plays the open level's script through, checking each step; its last step solves the board.
    void PlayScript(const Script& script) {
        // The level must stand at its first step, with the script's flags still unset. ShownHint
        // gives null once a tutorial is done, so a missing hint here means that the script did not
        // start.
        engine::SceneObject* hint = HelpHandler::Instance->ShownHint(script.level);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(BaseGame::GameManager::gameActive, script.level == 1) << "later tutorials hold the in-game page back";
        LevelInfo* info = BaseGame::GameManager::currentLvlInfo.get();
        ASSERT_NE(info, nullptr);
        if (script.level > 1) {
            ASSERT_TRUE(info->helpBlock);
            EXPECT_TRUE(info->helpBlock->activeSelf()) << "the marker comes up with the hint";
        }
        for (std::size_t k = 0; k < script.freeBlock.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k));
            ASSERT_FALSE(Driving());
            EXPECT_EQ(FreeBlocks(), std::vector<int>{script.freeBlock[k]});
            ASSERT_LT(k, hint->childCount());
            for (std::size_t c = 0; c < hint->childCount(); ++c) EXPECT_EQ(hint->child(c).activeSelf(), c == k) << c;
            const engine::SceneObject& arrow = hint->child(k);
            const engine::SceneObject& block = Blocks()[static_cast<std::size_t>(script.freeBlock[k])]->object();
            // Height is left out, so the arrow may float above the block. The limit is on the
            // squared ground distance: 1e-4 allows an offset of 0.01.
            engine::Vec3 offset = arrow.position() - block.position();
            EXPECT_LT(offset.x * offset.x + offset.z * offset.z, 1e-4f) << "the arrow lies on the block to move";

            if (k == 0) {
                // Tried on the first step alone. The swipe goes towards a real gap, so it is the
                // lock and not a full cell that holds the block back, and the board stays as it
                // was for the step that follows.
                auto [locked, way] = LockedBlockBesideAGap(script.freeBlock[k]);
                ASSERT_NE(locked, nullptr);
                auto before = Positions();
                Swipe(*locked, way);
                EXPECT_EQ(Positions(), before) << "a locked block stays where it is";
            }
            auto before = Positions();
            EXPECT_EQ(Flag(script.flagAfter[k]), 0);
            Swipe(block, arrow.forward());
            EXPECT_NE(Positions(), before);
            EXPECT_EQ(Flag(script.flagAfter[k]), 1);
            EXPECT_TRUE(BaseGame::GameManager::gameActive);
        }
        EXPECT_TRUE(Driving()) << "the last step solves the board";
        EXPECT_FALSE(hint->activeSelf());
    }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
};

// Takes WithParamInterface rather than TestWithParam, because TutorialTest already brings in
// ::testing::Test and a second copy of that base would make the class ambiguous.
class TutorialScriptTest : public TutorialTest, public ::testing::WithParamInterface<Script> {};

TEST_P(TutorialScriptTest, EachStepFreesOnlyTheShownBlockAndStoresItsFlag) {
    Open(GetParam().level);
    PlayScript(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, TutorialScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(TutorialTest, ADoneTutorialShowsNoHintAndLeavesTheBlocksFree) {
    // help9 is stored by level 5's first step. Having it set is enough to keep the hint away,
    // though help10 and help11 are still unset.
    engine::CurrentPrefs().SetInt("help9", 1);
    Open(5);
    EXPECT_EQ(HelpHandler::Instance->ShownHint(5), nullptr);
    EXPECT_EQ(FreeBlocks().size(), Blocks().size());
    EXPECT_TRUE(BaseGame::GameManager::gameActive);
}

TEST_F(TutorialTest, LevelFourLeftAfterTwoStepsDoesNotRunAgain) {
    Open(4);
    for (int k = 0; k < 2; ++k) {
        engine::SceneObject& arrow = HelpHandler::Instance->ShownHint(4)->child(static_cast<std::size_t>(k));
        Swipe(Blocks()[static_cast<std::size_t>(FreeBlocks().at(0))]->object(), arrow.forward());
    }
    // help4 comes from level 4's second step. help3 could not show that this tutorial was begun,
    // because level 3's last step stores it as well.
    ASSERT_EQ(Flag(4), 1);
    engine.scenes().LoadNow(0);
    ASSERT_TRUE(device.RunUntil([] { return PuzzleController::movingActive; }, 3 * 60));
    EXPECT_EQ(HelpHandler::Instance->ShownHint(4), nullptr);
}

// The way the trap was found: level 4's block goes down as the first arrow shows, then back up
// instead of left, and after that the arrows are followed where the board lets them (else the
// block goes another way). The script is over, the road is not whole, and the board is the
// player's again.
TEST_F(TutorialTest, LevelFourPlayedAgainstAnArrowEndsWithEveryBlockFree) {
    Open(4);
    // Dereferences the hint at each call, so it may run only while the tutorial is still showing;
    // the loop below asserts that first.
    auto arrowOf = [](std::size_t k) { return HelpHandler::Instance->ShownHint(4)->child(k).forward(); };
    auto freeBlock = [&]() -> const engine::SceneObject& {
        return Blocks()[static_cast<std::size_t>(FreeBlocks().at(0))]->object();
    };
    Swipe(freeBlock(), arrowOf(0));
    Swipe(freeBlock(), arrowOf(0) * -1.0f);
    for (std::size_t k = 2; k < 5; ++k) {
        ASSERT_NE(HelpHandler::Instance->ShownHint(4), nullptr);
        const auto before = Positions();
        const engine::Vec3 arrow = arrowOf(k);
        // Tries the arrow, both quarter turns and then the reverse; for an arrow of (-1, 0, 0) the
        // last three are (0, 0, 1), (0, 0, -1) and (1, 0, 0). The position check inside stops
        // further swipes after the first that moves a block, so a pass of the outer loop makes one
        // move.
        for (engine::Vec3 way : {arrow, engine::Vec3{arrow.z, 0, -arrow.x}, engine::Vec3{-arrow.z, 0, arrow.x}, arrow * -1.0f})
            if (Positions() == before) Swipe(freeBlock(), way);
        ASSERT_NE(Positions(), before) << "step " << k << "'s block has a way to go";
    }
    ASSERT_FALSE(Driving());
    EXPECT_EQ(HelpHandler::Instance->ShownHint(4), nullptr);
    EXPECT_EQ(FreeBlocks().size(), Blocks().size());
    EXPECT_EQ(Flag(4), 1);
}

// Where a drawn object covers the screen: the box around its mesh's corners, projected.
engine::Rect ScreenBoxOf(const engine::SceneObject& object) {
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    // Starts inside out, so the first projected point sets both corners. A mesh without points
    // would stay inside out and overlap nothing.
    engine::Rect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const engine::Vec3& p : renderer->mesh->positions) {
        const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(object.TransformPoint(p));
        box.min = {std::min(box.min.x, s.x), std::min(box.min.y, s.y)};
        box.max = {std::max(box.max.x, s.x), std::max(box.max.y, s.y)};
    }
    return box;
}

// Strict comparisons, so boxes that merely touch do not overlap: x ranges 0 to 10 and 10 to 20
// fail at 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The marker and the boss banner leave the arrow to move readable, at every step of levels 2
// to 5 (level 1 has neither).
TEST_F(TutorialTest, NothingCoversTheArrowOfAStep) {
    // The levels share one engine and the stored flags are not cleared, so level 3 opens with
    // help2 already set by level 2 and still has to show its hint.
    for (const Script& script : kScripts) {
        if (script.level == 1) continue;
        SCOPED_TRACE("level " + std::to_string(script.level));
        Open(script.level);
        engine::SceneObject* hint = HelpHandler::Instance->ShownHint(script.level);
        ASSERT_NE(hint, nullptr);
        const engine::SceneObject* marker = BaseGame::GameManager::currentLvlInfo->helpBlock.get();
        const engine::SceneObject* banner = BaseGame::UIHandlerBase::Instance->bossIntro.get();
        for (std::size_t k = 0; k < script.freeBlock.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k));
            const engine::SceneObject& arrow = hint->child(k);
            const engine::Rect arrowBox = ScreenBoxOf(arrow);
            if (marker && marker->activeInHierarchy()) {
                EXPECT_FALSE(Overlap(ScreenBoxOf(*marker), arrowBox)) << "the marker";
            }
            if (banner && banner->activeInHierarchy()) {
                EXPECT_FALSE(Overlap(engine::LayoutOf(*banner)->rect, arrowBox)) << "the boss banner";
            }
            Swipe(Blocks()[static_cast<std::size_t>(script.freeBlock[k])]->object(), arrow.forward());
        }
    }
}

// After a vehicle unlock, Next starts the next level in the same scene, and the garage's back
// button leads into it without a reload: its script begins at its first step, whichever step
// the level before ended on.
TEST_F(TutorialTest, TheNextLevelStartedInPlaceRunsItsScriptFromTheFirstStep) {
    Open(3);
    PlayScript(kScripts[2]);
    auto& controller = static_cast<BaseGame::UiHandler&>(*BaseGame::UIHandlerBase::Instance);
    ASSERT_TRUE(device.RunUntil([&] { return controller.currentPageIndex == 2; }, 15 * 60));
    device.RunSeconds(3);
    // A full bar makes NextLevel go by way of the vehicle unlock, and so through the garage
    // instead of a scene load.
    controller.fishProgressBar->SetFillAmount(1);
    const HelpHandler* sameScene = HelpHandler::Instance.get();
    controller.NextLevel();
    device.RunSeconds(2);
    TapShown("Back");
    device.RunSeconds(2);
    ASSERT_EQ(controller.currentPageIndex, 0);
    ASSERT_EQ(HelpHandler::Instance.get(), sameScene) << "no scene load between the levels";
    ASSERT_EQ(LevelSelectionHandler::currentLevel, 4);
    // Level 4's first step stores the flag level 3 ended on.
    engine::CurrentPrefs().SetInt("help3", 0);
    PlayScript(kScripts[3]);
}

TEST_F(TutorialTest, DeleteClearsTheFirstFiveFlagsInDevelopmentRunsOnly) {
    for (int n : {1, 2, 3, 4, 5, 9}) engine::CurrentPrefs().SetInt("help" + std::to_string(n), 1);
    Open(6);
    device.PressKey(static_cast<int>(engine::Key::Delete));
    device.RunFrames(2);
    for (int n : {1, 2, 3, 4, 5, 9}) EXPECT_EQ(Flag(n), 1) << n;

    engine.scenes().Add("dev", [](engine::Engine& e) {
        content::BuildGameScene(e, {.levelsDirectory = testing_support::ShippedLevels(), .developmentKeys = true});
    });
    // Index 1 is the scene added just above; Open added its own at index 0, built without
    // development keys.
    engine.scenes().LoadNow(1);
    device.RunFrames(2);
    device.PressKey(static_cast<int>(engine::Key::Delete));
    device.RunFrames(2);
    for (int n : {1, 2, 3, 4, 5}) EXPECT_EQ(Flag(n), 0) << n;
    EXPECT_EQ(Flag(9), 1);
}

}  // namespace
