// The pages that stand over a level, played through the real input path: each page shows whole
// however it was left before, the board behind a page takes no swipe and its time stands, and
// the failed page's skip and the continue offer do what they say.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "flow/timer.h"
#include "game_flow_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/input/input.h"
#include "puzzle/board_cursor.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_tiles.h"

namespace {

using BaseGame::GameManager;
using BaseGame::GamePage::InGame;
using BaseGame::GamePage::LevelFailed;
namespace GamePage = BaseGame::GamePage;
using BaseGame::GamePage::PreFail;
using BaseGame::GamePage::Store;
using testing_support::GameFlowTest;

class PagesOverPlay : public GameFlowTest {
protected:
    void PressPause() {
        ClickNamed("Pause");
        device.RunFrames(2);
    }
    void GiveUp() {
        PressPause();
        ClickNamed("Give up");
        device.RunFrames(2);
    }
    // The alpha of every image and text of a page, in hierarchy order.
    std::vector<float> Alphas(int page) const {
        std::vector<float> out;
        auto& object = *controller().pages.at(static_cast<std::size_t>(page));
        for (auto* image : object.GetComponentsInChildren<engine::Image>()) out.push_back(image->alpha());
        for (auto* text : object.GetComponentsInChildren<engine::Text>()) out.push_back(text->alpha());
        return out;
    }
    static void ExpectSameAlphas(const std::vector<float>& shown, const std::vector<float>& expected) {
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 1e-4f) << i;
    }
    std::vector<engine::Vec3> BlockPlaces() const {
        std::vector<engine::Vec3> out;
        for (auto* block : PuzzleTiles::Instance->object().GetComponentsInChildren<PuzzleBlock>())
            out.push_back(block->object().localPosition());
        return out;
    }
    struct Slide {
        PuzzleBlock* block = nullptr;
        int cell = 0;
        engine::Vec3 along;
    };
    // A free block beside an empty cell, its cell and the way into the empty one.
    static Slide FreeBlockBesideAGap() {
        auto blocks = PuzzleTiles::Instance->object().GetComponentsInChildren<PuzzleBlock>();
        const auto& cells = PuzzleTiles::Instance->posList;
        const float space = PuzzleTiles::Instance->tileSpace;
        auto cellOf = [&](engine::Vec3 at) {
            for (std::size_t i = 0; i < cells.size(); ++i)
                if ((at - cells[i]).SqrLength() < 1e-4f) return static_cast<int>(i);
            return -1;
        };
        for (const auto& cell : cells) {
            bool taken = false;
            for (auto* b : blocks) taken = taken || (b->object().localPosition() - cell).SqrLength() < 1e-4f;
            if (taken) continue;
            for (auto* b : blocks) {
                engine::Vec3 towards = cell - b->object().localPosition();
                if (b->isLocked || std::abs(towards.Length() - space) > 1e-3f) continue;
                return {b, cellOf(b->object().localPosition()), towards.Normalized()};
            }
        }
        ADD_FAILURE() << "no free block beside a gap";
        return {};
    }
    // Swipes a free block that stands beside an empty cell into it, as a finger would, and lets
    // the slide take its time.
    void SwipeABlockIntoAGap() {
        Slide slide = FreeBlockBesideAGap();
        if (!slide.block) return;
        engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(slide.block->object().position());
        device.Drag({at.x, at.y}, {at.x + slide.along.x * 120, at.y + slide.along.z * 120});
        device.RunSeconds(0.5f);
    }
    // The board's cursor walked onto the block with the arrow keys.
    void WalkCursorTo(const Slide& slide) {
        auto* cursor = engine.FindObjectOfType<BoardCursor>();
        ASSERT_NE(cursor, nullptr);
        const int n = static_cast<int>(std::lround(std::sqrt(PuzzleTiles::Instance->posList.size())));
        if (!cursor->cell()) device.PressKey(static_cast<int>(engine::Key::Right));
        ASSERT_TRUE(cursor->cell().has_value());
        for (int steps = 0; *cursor->cell() != slide.cell && steps < 2 * n; ++steps) {
            const int at = *cursor->cell();
            engine::Key key = at % n < slide.cell % n   ? engine::Key::Right
                              : at % n > slide.cell % n ? engine::Key::Left
                              : at / n < slide.cell / n ? engine::Key::Down
                                                        : engine::Key::Up;
            device.PressKey(static_cast<int>(key));
        }
        ASSERT_EQ(*cursor->cell(), slide.cell);
    }
    // Space takes hold of the block under the cursor and an arrow slides it.
    void SlideWithKeys(const Slide& slide) {
        device.PressKey(static_cast<int>(engine::Key::Space));
        engine::Key key = slide.along.x > 0.5f    ? engine::Key::Right
                          : slide.along.x < -0.5f ? engine::Key::Left
                          : slide.along.z > 0.5f  ? engine::Key::Up
                                                  : engine::Key::Down;
        device.PressKey(static_cast<int>(key));
        device.RunSeconds(0.5f);
    }
    // Swipes under the page up and lets two seconds pass: nothing on the board moves and the
    // level's time stands.
    void ExpectPlayStands(const char* page) {
        const std::vector<engine::Vec3> before = BlockPlaces();
        const double spent = BaseGame::Timer::timeSpend;
        SwipeABlockIntoAGap();
        device.RunSeconds(2);
        EXPECT_EQ(BlockPlaces(), before) << page;
        EXPECT_EQ(BaseGame::Timer::timeSpend, spent) << page;
    }
};

// A give-up that goes on at once leaves the pause page by the same way as any exit: shown
// again, it is the same page, and its buttons work.
TEST_F(PagesOverPlay, ThePausePageIsWholeAgainAfterAGiveUp) {
    StoreProgress(7);
    BootIntoGame();
    PressPause();
    const std::vector<float> whole = Alphas(GamePage::Pause);
    ClickNamed("Resume");
    device.RunSeconds(2);
    GiveUp();
    EXPECT_TRUE(PageUp(InGame));
    device.RunSeconds(2.5f);
    PressPause();
    ExpectSameAlphas(Alphas(GamePage::Pause), whole);
    ClickNamed("Settings");
    device.RunFrames(2);
    EXPECT_TRUE(PageUp(BaseGame::GamePage::Settings));
}

// The store reached from the garage closes onto the pause page, which then pauses; the store
// shown later from that page is whole.
TEST_F(PagesOverPlay, TheStoreFromTheGarageClosesOntoARealPauseAndShowsWholeLater) {
    StoreProgress(7);
    BootIntoGame();
    ClickNamed("Vehicle");
    device.RunSeconds(1);
    ASSERT_TRUE(PageUp(GamePage::VehicleSelection));
    ClickNamed("Store");
    device.RunSeconds(2.5f);
    ASSERT_TRUE(PageUp(Store));
    const std::vector<float> whole = Alphas(Store);
    ExpectPlayStands("store over play");
    ClickNamed("Close");
    device.RunFrames(2);
    EXPECT_TRUE(PageUp(GamePage::Pause));
    EXPECT_TRUE(GameManager::isPause);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // Nothing of the store is left over the pause page to swallow the press.
    ClickNamed("Resume");
    EXPECT_FALSE(GameManager::isPause);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    device.RunSeconds(2.5f);

    PressPause();
    ClickNamed("Store");
    device.RunFrames(2);
    ExpectSameAlphas(Alphas(Store), whole);
}

// Behind the continue offer and the level-failed page the board takes no swipe, so it cannot be
// solved from there, and the level's time stands.
TEST_F(PagesOverPlay, TheBoardBehindTheContinueAndFailedPagesTakesNoSwipeAndItsTimeStands) {
    StoreProgress(7);
    BootIntoGame();
    const std::vector<engine::Vec3> start = BlockPlaces();
    const double spent = BaseGame::Timer::timeSpend;
    SwipeABlockIntoAGap();
    EXPECT_NE(BlockPlaces(), start) << "in play the swipe moves a block";
    EXPECT_GT(BaseGame::Timer::timeSpend, spent);

    GiveUp();
    device.RunSeconds(2.5f);
    GiveUp();
    ASSERT_TRUE(PageUp(PreFail));
    ExpectPlayStands("continue offer");
    device.RunSeconds(1);
    ClickNamed("No thanks");
    device.RunSeconds(1);
    ASSERT_TRUE(PageUp(LevelFailed));
    ExpectPlayStands("level failed");
    EXPECT_FALSE(PageUp(BaseGame::GamePage::LevelComplete));
}

// The continue offer's free way out shows two seconds after the offer, not at once; taken, it
// stops the offer's dial, so the failed page comes and pays once.
TEST_F(PagesOverPlay, NoThanksTakesPressesOnlyAfterItsDelayAndEndsTheOffer) {
    GameManager::Score = 40;
    StoreProgress(7);
    BootIntoGame();
    GiveUp();
    device.RunSeconds(2.5f);
    GiveUp();
    ASSERT_TRUE(PageUp(PreFail));
    // The page has settled: its other buttons take presses, the free way out not yet.
    ASSERT_TRUE(device.RunUntil([&] { return controller().continueBtn->interactable; }, 600));
    ClickNamed("No thanks");
    device.RunFrames(5);
    EXPECT_TRUE(PageUp(PreFail));
    EXPECT_FALSE(PageUp(LevelFailed));
    device.RunSeconds(1);
    const int coins = StoreManager::GetCoins();
    ClickNamed("No thanks");
    device.RunFrames(5);
    EXPECT_TRUE(PageUp(LevelFailed));
    EXPECT_EQ(StoreManager::GetCoins(), coins + 40);
    device.RunSeconds(8);
    EXPECT_TRUE(PageUp(LevelFailed));
    EXPECT_EQ(StoreManager::GetCoins(), coins + 40) << "the fail coins are paid once";
}

struct SkipCase {
    // 0 stands for the last level.
    int level;
    int fails;
    bool offered;
};

class SkipOffer : public PagesOverPlay, public ::testing::WithParamInterface<SkipCase> {};

// The failed page offers the skip from the third fail of a scene, past the first level, and
// never on the last level, where the video would buy nothing.
TEST_P(SkipOffer, TheFailedPageOffersTheSkipOnlyWhereItSkips) {
    const SkipCase c = GetParam();
    StoreProgress(c.level > 0 ? c.level : 2);
    BootIntoGame();
    const int last = static_cast<int>(GameManager::Instance()->levelsList.size());
    if (c.level <= 0) {
        StoreProgress(last + c.level);
        controller().OnlyRetry();
        RunThroughReload("GameScene 1");
        device.RunSeconds(2.5f);
    }
    for (int i = 0; i < c.fails; ++i) {
        controller().Fail();
        device.RunFrames(2);
    }
    controller().ExitGame();
    device.RunSeconds(2);
    ASSERT_TRUE(PageUp(LevelFailed));
    EXPECT_EQ(controller().skipLevel->activeSelf(), c.offered) << "level " << LevelSelectionHandler::currentLevel;
}

INSTANTIATE_TEST_SUITE_P(Cases, SkipOffer,
                         ::testing::Values(SkipCase{2, 3, true}, SkipCase{2, 2, false}, SkipCase{1, 3, false},
                                           SkipCase{1, 4, false}, SkipCase{0, 3, false}, SkipCase{-1, 3, true}));

// A second press of Skip while "LEVEL SKIPPED" is up starts no second video and skips no
// second level.
TEST_F(PagesOverPlay, OneSkipPerNotice) {
    StoreProgress(5);
    BootIntoGame();
    for (int i = 0; i < 3; ++i) {
        controller().Fail();
        device.RunFrames(2);
    }
    controller().ExitGame();
    device.RunSeconds(2);
    ASSERT_TRUE(controller().skipLevel->activeSelf());
    Click(*controller().skipLevel);
    device.RunFrames(2);
    ASSERT_TRUE(video->isShowing());
    video->FinishShowing();
    device.RunFrames(2);
    ASSERT_TRUE(controller().lvlSkippedInfo->activeSelf());
    EXPECT_EQ(StoredProgress(), 6);
    Click(*controller().skipLevel);
    device.RunFrames(2);
    EXPECT_FALSE(video->isShowing());
    EXPECT_FALSE(controller().lcskipbtn);
    // Nor does a skip without a video.
    controller().calllevelskip();
    device.RunFrames(2);
    EXPECT_EQ(StoredProgress(), 6);
    RunThroughReload("GameScene 1");
    EXPECT_EQ(StoredProgress(), 6);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 6);
}

// Solved, the level is won while its car drives: giving up then fails nothing, and only the
// level-complete page comes.
TEST_F(PagesOverPlay, GivingUpWhileTheCarDrivesFailsNothing) {
    BootIntoGame();
    SwipeABlockIntoAGap();
    ASSERT_TRUE(PuzzleTiles::Instance->solved()) << "level 1 is one slide from solved";
    for (int press = 0; press < 2; ++press) {
        GiveUp();
        EXPECT_EQ(controller().totalFails, 0);
        EXPECT_FALSE(PageUp(PreFail));
        device.RunSeconds(2.2f);
    }
    device.RunSeconds(8);
    EXPECT_TRUE(PageUp(BaseGame::GamePage::LevelComplete));
    EXPECT_FALSE(PageUp(LevelFailed));
    EXPECT_FALSE(PageUp(PreFail));
}

// The keyboard reaches the board as the finger does: not behind a page.
TEST_F(PagesOverPlay, TheBoardBehindAPageTakesNoKeysEither) {
    StoreProgress(7);
    BootIntoGame();
    const Slide slide = FreeBlockBesideAGap();
    ASSERT_NE(slide.block, nullptr);
    WalkCursorTo(slide);
    GiveUp();
    device.RunSeconds(2.5f);
    GiveUp();
    ASSERT_TRUE(PageUp(PreFail));
    const std::vector<engine::Vec3> before = BlockPlaces();
    SlideWithKeys(slide);
    EXPECT_EQ(BlockPlaces(), before);
    EXPECT_FALSE(engine.FindObjectOfType<BoardCursor>()->holding());
    device.RunSeconds(1.5f);
    ClickNamed("Continue");
    device.RunSeconds(2.5f);
    ASSERT_TRUE(PageUp(InGame));
    SlideWithKeys(slide);
    const std::vector<engine::Vec3> slid = BlockPlaces();
    EXPECT_NE(slid, before) << "in play the keys slide the block";
    // Nor does the undo key take the slide back behind a page.
    GiveUp();
    device.RunSeconds(2.5f);
    GiveUp();
    ASSERT_TRUE(PageUp(PreFail));
    device.PressKey(static_cast<int>(engine::Key::Back));
    device.RunSeconds(0.5f);
    EXPECT_EQ(BlockPlaces(), slid);
}

}  // namespace
