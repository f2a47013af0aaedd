// A whole road from the car to the gate laid of only some of a level's pieces, or of its pieces
// on other cells, wins the level at the slide that lays it: the car drives that road's centre
// line through the gate, taking only the stars that ride on it. A road one piece short of whole
// wins nothing. The validator's sole-road rule still refuses a level that allows such roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/block_swipe.h"
#include "app/board_reading.h"
#include "content/scenes/game_scene.h"
#include "levels/drive_check.h"
#include "levels/layout_road.h"
#include "levels/level_reader.h"
#include "levels/level_validator.h"
#include "levels/other_road.h"
#include "levels/road_course.h"
#include "levels/road_trace.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"
#include "ui/ui_handler_base.h"

namespace {

using testing_support::ShippedLevels;

// The first level played without a tutorial.
constexpr int kFirstPlainLevel = 6;

std::string FileName(int level) {
    char name[24];
    std::snprintf(name, sizeof name, "%03d.json", level);
    return name;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// One game of a shipped level, played through the real input path.
class Game {
public:
    void Play(int level, const std::vector<levels::Move>& moves) {
        e.scenes().Add("GameScene 1", [level](engine::Engine& en) {
            content::BuildGameScene(en, {.levelsDirectory = ShippedLevels(), .testingLevel = level});
        });
        e.scenes().LoadNow(0);
        ASSERT_TRUE(device.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, 300));
        ASSERT_FALSE(moves.empty());
        auto expected = app::ReadBoard(*PuzzleTiles::Instance)->state;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            ASSERT_TRUE(app::SwipeBlock(device, moves[i])) << "slide " << i;
            ASSERT_TRUE(expected.apply(moves[i]));
            const auto now = app::ReadBoard(*PuzzleTiles::Instance);
            ASSERT_TRUE(now && now->state == expected) << "slide " << i << " did not land";
        }
    }

    DriveCarOnComplete& Car() { return *e.FindObjectOfType<DriveCarOnComplete>(); }

    // Follows the drive frame by frame: the furthest station the car reached on `course`, or
    // none when it strayed off the course's cells or more than the drive tolerance off its
    // centre line.
    std::optional<double> FollowDrive(const levels::RoadCourse& course, float tileSpace) {
        const engine::SceneObject& frame = *PuzzleTiles::Instance->puzzleParen;
        const double tolerance = levels::DriveTolerance{}.drive * tileSpace;
        double furthest = -1e9;
        for (int frameCount = 0; Car().driving() && frameCount < 900; ++frameCount) {
            const engine::Vec3 at = frame.InverseTransformPoint(Car().object().position());
            const auto point = course.locate({at.x, 0.0f, at.z});
            if (!point || point->offset > tolerance) {
                ADD_FAILURE() << "frame " << frameCount << ": the car at " << at.x << ", " << at.z
                              << " is off the road";
                return std::nullopt;
            }
            furthest = std::max(furthest, point->station);
            device.RunFrames(1);
        }
        return furthest;
    }

    bool GatesOpen() const {
        const auto& gates = PuzzleTiles::Instance->gates;
        return !gates.empty() &&
               std::all_of(gates.begin(), gates.end(), [](const auto& g) { return g && g->GetBool("Open"); });
    }

    engine::Engine e{7};
    engine::HeadlessDevice device{e};
};

class PartialRoadTest : public ::testing::Test {
protected:
    // The first 3 x 3 level past the tutorial whose pieces also lay a shorter whole road, with a
    // star on a block of it and one off it (level 6 today: its road runs down column 0, along
    // the last row and up column 2, and a road across the middle row takes five of its seven
    // pieces). A 3 x 3 board keeps the search for slides that pass no win small.
    void SetUp() override {
        for (number = kFirstPlainLevel; std::filesystem::exists(ShippedLevels() / FileName(number)); ++number) {
            const auto read = levels::readLevelFile(ShippedLevels() / FileName(number));
            ASSERT_TRUE(read.ok()) << read.error().message();
            level = read.value();
            if (board()._pSize != 3) continue;
            road = levels::drivingOrder(level, levels::traceRoad(board()).value());
            layoutRoad.emplace(board(), road);
            const auto found = levels::findOtherRoad(board(), road, levels::RoadPieces::some);
            if (!found || found->path.steps.size() >= road.steps.size()) continue;
            other = *found;
            const auto starless = OtherRoadOfBlocks(false);
            const auto onIt = [&starless](int star) {
                return std::any_of(starless.begin(), starless.end(),
                                   [star](const auto& p) { return p.second == star; });
            };
            const auto& stars = board().starPosIndexes;
            if (std::any_of(stars.begin(), stars.end(), onIt) && !std::all_of(stars.begin(), stars.end(), onIt)) return;
        }
        FAIL() << "no shipped 3 x 3 level lays a shorter road with a star on it and one off it";
    }

    const levels::PuzzleTilesDescription& board() const { return level.puzzleTiles; }
    int cells() const { return board()._pSize * board()._pSize; }

    // The other road's cells, each with the block that lies on it.
    std::map<int, int> OtherRoadLayout() const {
        std::map<int, int> placed;
        for (std::size_t k = 0; k < other.path.steps.size(); ++k) placed[other.path.steps[k].cell] = other.blocks[k];
        return placed;
    }

    // The other road of like pieces, each from a block with a star (`starred`) or without one
    // where such a block is free, from any block alike otherwise.
    std::map<int, int> OtherRoadOfBlocks(bool starred) const {
        std::vector<bool> used(static_cast<std::size_t>(cells()), false);
        std::map<int, int> placed;
        for (std::size_t k = 0; k < other.path.steps.size(); ++k) {
            const levels::Openings piece = layoutRoad->piece(other.blocks[k]);
            std::optional<int> chosen;
            for (int like = 0; like < cells(); ++like) {
                if (used[static_cast<std::size_t>(like)] || layoutRoad->piece(like) != piece) continue;
                if (!chosen || Contains(board().starPosIndexes, like) == starred) chosen = like;
                if (Contains(board().starPosIndexes, like) == starred) break;
            }
            used[static_cast<std::size_t>(*chosen)] = true;
            placed[other.path.steps[k].cell] = *chosen;
        }
        return placed;
    }

    // Fewest slides from the scattered board to a layout with the `placed` blocks on their
    // cells and every other block off them and off `keepEmpty`, through layouts that win nothing
    // (the solver's answer may pass another whole road on its way).
    std::vector<levels::Move> SlidesTo(const std::map<int, int>& placed, std::optional<int> keepEmpty = {}) const {
        const auto rule = levels::SolutionRule::fromDescription(board());
        const auto wins = [&](const levels::BoardState& s) { return rule.isSolved(s) || layoutRoad->trace(s); };
        const auto reached = [&](const levels::BoardState& s) {
            if (keepEmpty && s.blockAt(*keepEmpty) != levels::BoardState::kEmpty) return false;
            return std::all_of(placed.begin(), placed.end(),
                               [&s](const auto& p) { return s.blockAt(p.first) == p.second; });
        };
        const levels::BoardState start = levels::BoardState::scattered(board());
        std::map<std::vector<int>, std::pair<std::vector<int>, levels::Move>> cameFrom{{start.cells(), {{}, {}}}};
        std::deque<levels::BoardState> queue{start};
        while (!queue.empty()) {
            const levels::BoardState s = queue.front();
            queue.pop_front();
            if (reached(s)) {
                std::vector<levels::Move> moves;
                for (auto at = s.cells(); at != start.cells(); at = cameFrom.at(at).first)
                    moves.insert(moves.begin(), cameFrom.at(at).second);
                return moves;
            }
            if (s.cells() != start.cells() && wins(s)) continue;
            for (int block = 0; block < cells(); ++block) {
                for (levels::Direction d : levels::kAllDirections) {
                    levels::BoardState next = s;
                    if (!next.apply({block, d}) || cameFrom.contains(next.cells())) continue;
                    cameFrom.emplace(next.cells(), std::pair{s.cells(), levels::Move{block, d}});
                    queue.push_back(next);
                }
            }
        }
        ADD_FAILURE() << "no slides to that layout";
        return {};
    }

    int number = 0;
    levels::LevelDescription level;
    levels::RoadPath road;
    std::optional<levels::LayoutRoad> layoutRoad;
    levels::OtherRoad other;
};

TEST_F(PartialRoadTest, AWholeRoadOfSomePiecesLaidInTheGameIsDrivenThroughTheGate) {
    Game game;
    game.Play(number, SlidesTo(OtherRoadLayout()));

    // The game's blocks stand whole from the entry to the gate along the other road, which the
    // position check alone would not count...
    const auto layout = app::ReadBoard(*PuzzleTiles::Instance);
    ASSERT_TRUE(layout);
    const auto traced = layoutRoad->trace(layout->state);
    ASSERT_TRUE(traced);
    ASSERT_EQ(traced->steps.size(), other.path.steps.size());
    for (std::size_t k = 0; k < traced->steps.size(); ++k) EXPECT_EQ(traced->steps[k].cell, other.path.steps[k].cell);
    EXPECT_FALSE(levels::SolutionRule::fromDescription(board()).isSolved(layout->state));

    // ...and the car drives that road: on its centre line, through the opened gate, to the
    // level-complete page.
    ASSERT_TRUE(game.Car().driving());
    EXPECT_TRUE(PuzzleTiles::Instance->solved());
    EXPECT_FALSE(PuzzleController::movingActive);
    const levels::RoadCourse course(levels::BoardGeometry(board()._pSize, board().tileSpace), *traced);
    const auto furthest = game.FollowDrive(course, board().tileSpace);
    ASSERT_TRUE(furthest);
    EXPECT_GT(*furthest, course.length() + 1.0) << "the car stopped before the gate";
    EXPECT_TRUE(game.GatesOpen());
    auto* ui = BaseGame::UIHandlerBase::Instance.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(game.device.RunUntil([ui] { return ui->pages[2]->activeSelf(); }, 900)) << "no level-complete page";

    const std::string name = FileName(number);
    const auto lenient = levels::validateLevel(level, name, {.solve = false, .soleRoad = false, .solver = {}});
    EXPECT_TRUE(lenient.ok());
    const auto strict = levels::validateLevel(level, name, {.solve = false, .soleRoad = true, .solver = {}});
    ASSERT_EQ(strict.errors.size(), 1u);
    EXPECT_EQ(strict.errors.front().field, "puzzleTiles.tiles");
    EXPECT_NE(strict.errors.front().reason.find(levels::describeOtherRoad(other)), std::string::npos)
        << strict.errors.front().reason;
}

// Stars ride on blocks: the car takes those on the road it drives and leaves those off it. The
// other road is laid of blocks without stars where like pieces allow (false), or of blocks with.
class PartialRoadStarsTest : public PartialRoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PartialRoadStarsTest, TheCarTakesTheStarsOnTheTracedRoadAndLeavesTheOthers) {
    const bool starred = GetParam();
    const auto& stars = board().starPosIndexes;
    const auto placed = OtherRoadOfBlocks(starred);
    std::vector<int> offRoad;
    for (int star : stars)
        if (std::none_of(placed.begin(), placed.end(), [star](const auto& p) { return p.second == star; }))
            offRoad.push_back(star);
    // Both take a star and the starless road leaves one, or the case shows nothing.
    ASSERT_LT(offRoad.size(), stars.size());
    if (!starred) {
        ASSERT_FALSE(offRoad.empty());
    }

    Game game;
    game.Play(number, SlidesTo(placed));
    ASSERT_TRUE(game.Car().driving());
    ASSERT_TRUE(game.device.RunUntil([&game] { return !game.Car().driving(); }, 900));
    game.device.RunFrames(2);
    for (int star : stars) {
        const auto& block = PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(star)];
        EXPECT_EQ(block->FindChild("Star") != nullptr, Contains(offRoad, star)) << "star on block " << star + 1;
    }
    // The star slots at the top light one for each star taken, in order.
    game.device.RunSeconds(2);
    const auto& slots = BaseGame::UIHandlerBase::Instance->stars;
    const std::size_t taken = stars.size() - offRoad.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const engine::Color c = slots[i]->GetComponent<engine::Image>()->color;
        EXPECT_EQ(c.r == 1 && c.g == 1 && c.b == 1, i < taken) << "slot " << i << " of " << taken << " taken";
    }
}

INSTANTIATE_TEST_SUITE_P(StarlessOrStarred, PartialRoadStarsTest, ::testing::Bool());

// A road one piece short of whole is no road: no drive, and play goes on.
struct ShortRoad {
    const char* what;
    // Which of the other road's cells is wrong: its first, its middle or its last.
    enum class At { first, middle, last } at;
    // The cell is left empty rather than holding a piece that does not join.
    bool empty;

    friend void PrintTo(const ShortRoad& row, std::ostream* out) { *out << row.what; }
};

class PartialRoadShortTest : public PartialRoadTest, public ::testing::WithParamInterface<ShortRoad> {};

TEST_P(PartialRoadShortTest, ARoadWithOnePieceWrongOrMissingWinsNothing) {
    const ShortRoad& c = GetParam();
    const std::size_t last = other.path.steps.size() - 1;
    const std::size_t k = c.at == ShortRoad::At::first ? 0 : c.at == ShortRoad::At::middle ? last / 2 : last;
    std::map<int, int> placed = OtherRoadLayout();
    const levels::RoadStep& step = other.path.steps[k];
    placed.erase(step.cell);
    std::optional<int> keepEmpty;
    if (c.empty) {
        keepEmpty = step.cell;
    } else {
        for (int block = 0; block < cells() && !placed.contains(step.cell); ++block) {
            const bool free =
                board().tiles[static_cast<std::size_t>(block)] &&
                std::none_of(placed.begin(), placed.end(), [block](const auto& p) { return p.second == block; });
            if (free && levels::wayOn(layoutRoad->piece(block), step.entrySide) != step.exitSide)
                placed[step.cell] = block;
        }
        ASSERT_TRUE(placed.contains(step.cell)) << "no block that does not join";
    }
    const auto moves = SlidesTo(placed, keepEmpty);
    levels::BoardState end = levels::BoardState::scattered(board());
    for (const auto& m : moves) end.apply(m);
    ASSERT_FALSE(layoutRoad->trace(end));
    ASSERT_FALSE(levels::SolutionRule::fromDescription(board()).isSolved(end));

    Game game;
    game.Play(number, moves);
    game.device.RunFrames(120);
    EXPECT_FALSE(game.Car().driving());
    EXPECT_FALSE(PuzzleTiles::Instance->solved());
    EXPECT_TRUE(PuzzleController::movingActive);
}

INSTANTIATE_TEST_SUITE_P(OnePieceShort, PartialRoadShortTest,
                         ::testing::Values(ShortRoad{"FirstPieceDoesNotJoin", ShortRoad::At::first, false},
                                           ShortRoad{"MiddlePieceDoesNotJoin", ShortRoad::At::middle, false},
                                           ShortRoad{"LastCellBeforeTheGateEmpty", ShortRoad::At::last, true}),
                         [](const ::testing::TestParamInfo<ShortRoad>& row) { return std::string(row.param.what); });

}  // namespace
