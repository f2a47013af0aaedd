// No input a player can give leaves a level that cannot be finished. Random and adversarial
// sequences go through the real input path (swipes on any block in any direction, against the
// tutorial's arrow, back and forth, a pause in the middle of a slide, giving up and taking the
// continue, a tap instead of a swipe, undo and restart) on the tutorial levels and a sample of the
// others. After each sequence the solver is asked for a way to finish with the inputs the game
// then accepts: while a tutorial script runs only its step's block is free and every slide of it
// moves the script on; when the script ends, or without one, the blocks the board leaves free.
// The way it finds is then played, and the car must drive.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "app/block_swipe.h"
#include "app/board_reading.h"
#include "app/slide_planner.h"
#include "content/scenes/game_scene.h"
#include "economy/game_enums.h"
#include "flow/game_manager.h"
#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "levels/solver.h"
#include "platform/device/headless/headless_device.h"
#include "platform/input/input.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/widget_input.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"
#include "ui/ui_handler.h"

namespace {

using levels::BoardState;
using levels::Direction;
using levels::Move;
using Slides = std::vector<Move>;

constexpr int kInGamePage = 0;
constexpr int kPreFailPage = 3;
constexpr int kPausePage = 5;
constexpr std::uint64_t kRestrictedSearchLayouts = 200'000;

// Slides of the `free` blocks only that solve the board, by breadth-first search.
std::optional<Slides> SolveMoving(const levels::SolutionRule& rule, const BoardState& start, const std::vector<int>& free) {
    std::map<std::vector<int>, std::pair<std::vector<int>, Move>> cameFrom;
    std::queue<BoardState> open;
    cameFrom.emplace(start.cells(), std::pair{std::vector<int>{}, Move{}});
    open.push(start);
    while (!open.empty() && cameFrom.size() < kRestrictedSearchLayouts) {
        BoardState at = open.front();
        open.pop();
        if (rule.isSolved(at)) {
            Slides path;
            for (std::vector<int> cells = at.cells(); cells != start.cells(); cells = cameFrom.at(cells).first)
                path.insert(path.begin(), cameFrom.at(cells).second);
            return path;
        }
        for (int block : free)
            for (Direction d : levels::kAllDirections) {
                BoardState next = at;
                if (!next.apply(Move{block, d}) || cameFrom.contains(next.cells())) continue;
                cameFrom.emplace(next.cells(), std::pair{at.cells(), Move{block, d}});
                open.push(next);
            }
    }
    return std::nullopt;
}

std::optional<Slides> SolveAllFree(const levels::SolutionRule& rule, const BoardState& start) {
    levels::SolveOptions options;
    options.estimatePercent = 200;
    const levels::SolveResult result = levels::solve(rule, start, options);
    if (result.status != levels::SolveStatus::solved) return std::nullopt;
    return result.moves;
}

// The tutorial script still to come: the block (solved cell) each later step frees.
struct Script {
    std::vector<int> blocks;
    std::size_t step = 0;
};

// Slides that finish the level while the script runs: each slide of the step's block moves it
// on, and once it is over every block is free.
std::optional<Slides> FinishUnderScript(const levels::SolutionRule& rule, const BoardState& state, const Script& script) {
    const int block = script.blocks[script.step];
    for (Direction d : levels::kAllDirections) {
        BoardState next = state;
        const Move move{block, d};
        if (!next.apply(move)) continue;
        std::optional<Slides> rest;
        if (rule.isSolved(next))
            rest = Slides{};
        else if (script.step + 1 == script.blocks.size())
            rest = SolveAllFree(rule, next);
        else
            rest = FinishUnderScript(rule, next, Script{script.blocks, script.step + 1});
        if (rest) {
            rest->insert(rest->begin(), move);
            return rest;
        }
    }
    return std::nullopt;
}

class StrayInputTest : public ::testing::TestWithParam<int> {
protected:
    StrayInputTest() {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
        engine.scenes().Add("GameScene 1", [](engine::Engine& e) {
            content::BuildGameScene(e, {.levelsDirectory = testing_support::ShippedLevels()});
        });
    }

    int level() const { return GetParam(); }

    // A fresh player on the level: no tutorial done yet.
    void Open() {
        auto& prefs = engine::CurrentPrefs();
        for (int flag = 1; flag <= 11; ++flag) prefs.SetInt("help" + std::to_string(flag), 0);
        prefs.SetInt(GameEnums::levelsCompleted, level());
        PuzzleController::movingActive = false;
        engine.scenes().LoadNow(0);
        ASSERT_TRUE(device.RunUntil([] { return PuzzleController::movingActive; }, 3 * 60));
        device.RunSeconds(1.5f);  // the fade-in and a boss banner are over
    }

    BaseGame::UiHandler& controller() const { return static_cast<BaseGame::UiHandler&>(*BaseGame::UIHandlerBase::Instance); }
    bool PageUp(int page) const {
        auto& p = controller().pages.at(static_cast<std::size_t>(page));
        return p && p->activeSelf();
    }
    bool Driving() const {
        auto* car = engine.FindObjectOfType<DriveCarOnComplete>();
        return car && car->driving();
    }
    bool Tap(const std::string& name) {
        engine::SceneObject* widget = engine.Find(name);
        if (!widget || !widget->activeInHierarchy()) return false;
        device.Tap(engine.System<engine::WidgetInput>().ScreenCenterOf(*widget));
        return true;
    }
    int BlockCount() const { return static_cast<int>(PuzzleTiles::Instance->blocksList.size()); }
    std::vector<int> BlockCells() const {
        std::vector<int> cells;
        for (int c = 0; c < BlockCount(); ++c)
            if (PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(c)]) cells.push_back(c);
        return cells;
    }
    // The swipe of a slide, whether or not the board lets it happen.
    void Swipe(Move move, int framesAfter) {
        const auto swipe = app::PlanSwipe(move);
        ASSERT_TRUE(swipe.has_value());
        device.Drag(swipe->from, swipe->to);
        device.RunFrames(framesAfter);
    }
    // The solved cell of the one block the tutorial leaves free, if it leaves one.
    std::optional<int> TheFreeBlock() const {
        std::optional<int> free;
        int count = 0;
        for (int c : BlockCells())
            if (!PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(c)]->GetComponent<PuzzleBlock>()->isLocked) {
                free = c;
                ++count;
            }
        return count == 1 ? free : std::nullopt;
    }
    static Direction Opposite(Direction d) {
        switch (d) {
            case Direction::right: return Direction::left;
            case Direction::left: return Direction::right;
            case Direction::forward: return Direction::back;
            case Direction::back: return Direction::forward;
        }
        return d;
    }

    // One adversarial input; false once the level is over (solved or given up for good).
    bool Act(std::mt19937& random) {
        const std::vector<int> blocks = BlockCells();
        const Direction way = levels::kAllDirections[random() % 4];
        const std::optional<int> free = TheFreeBlock();
        const int anyBlock = blocks[random() % blocks.size()];
        const int block = free && random() % 3 != 0 ? *free : anyBlock;
        switch (random() % 8) {
            case 0:
            case 1: Swipe({block, way}, 20); break;
            case 2:  // back and forth
                Swipe({block, way}, 20);
                Swipe({block, Opposite(way)}, 20);
                break;
            case 3:  // against the arrow: the free block the other way than it was scripted to go
                for (Direction d : levels::kAllDirections) Swipe({block, d}, 20);
                break;
            case 4:  // pause while the block is on its way, then resume
                Swipe({block, way}, 3);
                Tap("Pause");
                device.RunSeconds(1.5f);
                Tap("Resume");
                device.RunSeconds(1.5f);
                break;
            case 5:  // give up, and take the continue when it is offered
                Tap("Pause");
                device.RunSeconds(1.5f);
                Tap("Give up");
                device.RunSeconds(2.5f);
                if (PageUp(kPreFailPage)) {
                    Tap("Continue");
                    device.RunSeconds(2.5f);
                }
                break;
            case 6: {  // a tap on the block rather than a swipe
                const auto swipe = app::PlanSwipe({block, way});
                if (swipe) device.Tap(swipe->from);
                device.RunFrames(20);
                break;
            }
            case 7:  // take the last slide back, or start the board again, where the game allows it
                device.PressKey(random() % 2 == 0 ? static_cast<int>(engine::Key::Back) : 'R');
                device.RunFrames(20);
                break;
        }
        device.RunUntil([this] { return PuzzleController::movingActive || Driving(); }, 60);
        return !Driving() && PageUp(kInGamePage) && !PageUp(kPausePage);
    }

    // A way to finish from here with the inputs the game accepts now and after each slide.
    std::optional<Slides> WayToFinish(const app::BoardReading& board) const {
        if (board.rule.isSolved(board.state)) return Slides{};
        const BaseGame::HelpHandler* help = BaseGame::HelpHandler::Instance.get();
        const int lvl = LevelSelectionHandler::currentLevel;
        if (lvl >= 2 && help && help->ShownHint(lvl)) {
            Script script;
            const auto hierarchy = PuzzleTiles::Instance->object().GetComponentsInChildren<PuzzleBlock>();
            for (int k : help->stepBlocks[static_cast<std::size_t>(lvl - 1)]) {
                const engine::SceneObject* object = &hierarchy.at(static_cast<std::size_t>(k))->object();
                for (int c : BlockCells())
                    if (PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(c)].get() == object) script.blocks.push_back(c);
            }
            script.step = static_cast<std::size_t>(help->count);
            return FinishUnderScript(board.rule, board.state, script);
        }
        if (board.unlockedBlocks.size() == BlockCells().size()) return SolveAllFree(board.rule, board.state);
        return SolveMoving(board.rule, board.state, board.unlockedBlocks);
    }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
};

TEST_P(StrayInputTest, EverySequenceLeavesALevelThatCanBeFinished) {
    // Sequence n is n inputs long: the short ones stop inside a tutorial's script.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("level " + std::to_string(level()) + ", sequence " + std::to_string(seed));
        Open();
        std::mt19937 random(seed * 7919u + static_cast<unsigned>(level()));
        bool playing = true;
        for (unsigned a = 0; a < seed && playing; ++a) playing = Act(random);
        if (Driving()) continue;  // the sequence itself finished the level  // the sequence itself finished the level
        if (!playing) continue;  // given up for good: the level-failed page ends the level
        const auto board = app::ReadBoard(*PuzzleTiles::Instance);
        ASSERT_TRUE(board.has_value()) << "every block stands on a cell";
        const std::optional<Slides> way = WayToFinish(*board);
        ASSERT_TRUE(way.has_value()) << "no way left to finish the level";
        BoardState expected = board->state;
        for (const Move& move : *way) {
            ASSERT_TRUE(app::SwipeBlock(device, move));
            expected.apply(move);
            if (Driving()) break;
            const auto now = app::ReadBoard(*PuzzleTiles::Instance);
            ASSERT_TRUE(now && now->state == expected) << "the game takes the slide of " << move.block;
        }
        EXPECT_TRUE(Driving()) << "the found way finishes the level in the game too";
    }
}

INSTANTIATE_TEST_SUITE_P(TutorialsAndASample, StrayInputTest, ::testing::Values(1, 2, 3, 4, 5, 6, 11, 23, 48),
                         [](const auto& p) { return "Level" + std::to_string(p.param); });

}  // namespace
