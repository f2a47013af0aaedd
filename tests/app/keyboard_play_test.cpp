// A player without a pointer: the arrow keys move the board's cursor, Space takes hold of the
// block under it and an arrow slides that block; Tab and Enter press the pages' buttons.
#include <gtest/gtest.h>

#include <memory>

#include "app/board_reading.h"
#include "content/scenes/game_scene.h"
#include "flow/game_manager.h"
#include "levels/solver.h"
#include "platform/ui/widget_input.h"
#include "platform/device/headless/headless_device.h"
#include "puzzle/board_cursor.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"

namespace {

using engine::Key;

// Forward is the Up key, which also takes the cursor one row towards row 0, so walking and sliding
// share one orientation.
int KeyFor(levels::Direction d) {
    switch (d) {
        case levels::Direction::forward: return static_cast<int>(Key::Up);
        case levels::Direction::right: return static_cast<int>(Key::Right);
        case levels::Direction::back: return static_cast<int>(Key::Down);
        case levels::Direction::left: return static_cast<int>(Key::Left);
    }
    return 0;
}

class KeyboardPlayTest : public ::testing::Test {
protected:
    // Each level in an engine of its own, as a fresh start of the game.
    void Open(int level) {
        // The device was built on a reference to the engine, so it has to go first.
        device.reset();
        engine.reset();
        engine = std::make_unique<engine::Engine>(5);
        device = std::make_unique<engine::HeadlessDevice>(*engine);
        engine->scenes().Add("GameScene 1", [level](engine::Engine& e) {
            content::BuildGameScene(e, {.levelsDirectory = testing_support::ShippedLevels(), .testingLevel = level});
        });
        engine->scenes().LoadNow(0);
        // Keys count only once the board exists and accepts moves, hence the wait for both.
        ASSERT_TRUE(device->RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, 300));
        cursor = engine->FindObjectOfType<BoardCursor>();
        ASSERT_NE(cursor, nullptr);
    }
    void Press(int code) {
        device->PressKey(code);
        // Lets a slide come to rest before the next key. Running out of the 60 frames is no
        // failure here; the callers check the board and the cursor themselves.
        device->RunUntil([] { return PuzzleController::movingActive; }, 60);
    }
    // Walks the cursor to `cell` with arrow keys only.
    void WalkTo(int cell, int n) {
        // The cursor has no cell until an arrow is pressed. Cells are numbered row by row, so the
        // column is cell % n and the row cell / n: with n = 4, going from 1 to 10 takes one Right
        // (2) and two Downs (6, 10).
        if (!cursor->cell()) Press(static_cast<int>(Key::Right));
        ASSERT_TRUE(cursor->cell().has_value());
        while (*cursor->cell() % n < cell % n) Press(static_cast<int>(Key::Right));
        while (*cursor->cell() % n > cell % n) Press(static_cast<int>(Key::Left));
        while (*cursor->cell() / n < cell / n) Press(static_cast<int>(Key::Down));
        while (*cursor->cell() / n > cell / n) Press(static_cast<int>(Key::Up));
        ASSERT_EQ(*cursor->cell(), cell);
    }
    // A scene without a car counts as not driving.
    bool Driving() {
        auto* car = engine->FindObjectOfType<DriveCarOnComplete>();
        return car && car->driving();
    }
    // Plays the solver's answer from the keyboard alone.
    void SolveWithKeys() {
        auto reading = app::ReadBoard(*PuzzleTiles::Instance);
        ASSERT_TRUE(reading.has_value());
        const auto result = levels::solve(reading->rule, reading->state);
        ASSERT_EQ(result.status, levels::SolveStatus::solved);
        // A model of the board that takes the same moves as the real one. The solver runs once,
        // and each later position comes from here.
        levels::BoardState state = reading->state;
        const int n = state.size();
        for (const levels::Move& move : result.moves) {
            // The block's cell is looked up before the move is applied, while the model still
            // matches the board on screen.
            WalkTo(*state.cellOf(move.block), n);
            Press(static_cast<int>(Key::Space));
            ASSERT_TRUE(cursor->holding());
            Press(KeyFor(move.direction));
            state.apply(move);
            // The slide must let go of the block, or the arrows of the next walk would push it
            // instead of moving the cursor.
            EXPECT_FALSE(cursor->holding());
            // The winning slide sends the car off, and from then on the board is no longer
            // compared.
            if (!Driving()) {
                ASSERT_EQ(app::ReadBoard(*PuzzleTiles::Instance)->state, state);
                EXPECT_EQ(*cursor->cell(), *state.cellOf(move.block)) << "the cursor goes with the block";
            }
        }
    }

    // The engine is declared before the device so that it is destroyed after it.
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::HeadlessDevice> device;
    // Not owned: it belongs to the current engine, so Open looks it up anew for each level.
    BoardCursor* cursor = nullptr;
};

TEST_F(KeyboardPlayTest, EveryBoardSizeIsSolvedFromTheKeyboardAlone) {
    // Pairs of a level and the side length of its board.
    const std::pair<int, int> levels[] = {{12, 3}, {99, 4}, {40, 5}};
    for (auto [level, size] : levels) {
        SCOPED_TRACE(level);
        Open(level);
        // Guards the table: if a level file changed its size, that size would silently go
        // untested.
        ASSERT_EQ(PuzzleTiles::Instance->puzzleLength, size);
        SolveWithKeys();
        EXPECT_TRUE(Driving());
    }
}

TEST_F(KeyboardPlayTest, TheCursorShowsOnlyOnceUsedAndStaysOnTheBoard) {
    Open(12);
    auto* marker = engine->Find("Board cursor");
    EXPECT_EQ(marker, nullptr) << "no cursor for a player who never pressed a key";
    const int n = PuzzleTiles::Instance->puzzleLength;
    Press(static_cast<int>(Key::Left));
    ASSERT_TRUE(cursor->cell().has_value());
    marker = engine->Find("Board cursor");
    ASSERT_NE(marker, nullptr);
    // More presses than any board needs. On this 3 by 3 one, two Ups reach the top row and six are
    // sent; a cursor that wrapped round would end in the row it started from.
    for (int i = 0; i < 2 * n; ++i) Press(static_cast<int>(Key::Up));
    for (int i = 0; i < 2 * n; ++i) Press(static_cast<int>(Key::Left));
    EXPECT_EQ(*cursor->cell(), 0);
    // A cell without a block, or a held block that cannot go that way, moves nothing.
    const auto before = app::ReadBoard(*PuzzleTiles::Instance)->state;
    // The cursor is in the top left corner, so Up has nowhere to go whether or not a block lies
    // there.
    Press(static_cast<int>(Key::Space));
    Press(static_cast<int>(Key::Up));
    EXPECT_EQ(app::ReadBoard(*PuzzleTiles::Instance)->state, before);
    EXPECT_EQ(*cursor->cell(), 0);
}

TEST_F(KeyboardPlayTest, TabAndEnterPauseAndResumeTheGame) {
    Open(12);
    auto& widgets = engine->System<engine::WidgetInput>();
    auto tabTo = [&](const std::string& name) {
        // The bound turns a button that never gets the focus into a failed assertion instead of an
        // endless loop. On success the focus stays on the button, ready for Enter.
        for (int i = 0; i < 30; ++i) {
            device->PressKey(static_cast<int>(Key::Tab));
            if (auto* b = widgets.focus().focused(); b && b->object().name() == name) return true;
        }
        return false;
    };
    // Once the level's curtain has gone, as a finger would wait for it.
    auto* pause = engine->Find("Pause");
    ASSERT_NE(pause, nullptr);
    // Asks which button a press at the centre of Pause would hit; while something covers it, the
    // answer is not Pause itself.
    ASSERT_TRUE(device->RunUntil(
        [&] { return widgets.ButtonAt(widgets.ScreenCenterOf(*pause)) == pause->GetComponent<engine::Button>(); }, 300));
    ASSERT_TRUE(tabTo("Pause"));
    device->PressKey(static_cast<int>(Key::Enter));
    device->RunFrames(30);
    EXPECT_TRUE(BaseGame::GameManager::isPause);
    ASSERT_TRUE(tabTo("Resume"));
    device->PressKey(static_cast<int>(Key::Enter));
    device->RunFrames(30);
    EXPECT_FALSE(BaseGame::GameManager::isPause);
}

}  // namespace
