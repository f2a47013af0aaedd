/*
 * Builds the game scene from a directory of level files and compares the result with what those
 * files describe. Build registers the scene, loads it and runs one frame, after which the tests go
 * through the manager's level list. A level object exists from the start, but its board is only
 * filled in when it is activated, so tests of later levels switch them on first. Some tests write
 * their own directory with a broken or altered file and read the captured log for the report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "content/art/scenery_art.h"
#include "content/levels/level_open_check.h"
#include "content/scenes/game_scene.h"
#include "flow/game_manager.h"
#include "flow/level_info.h"
#include "levels/level_loader.h"
#include "levels/level_reader.h"
#include "levels/level_writer.h"
#include "platform/anim/light.h"
#include "platform/render/camera.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"

namespace {

using testing_support::ShippedLevels;

class GameSceneTest : public ::testing::Test {
protected:
    // Loads the scene from `levels` and runs its first frame. Call it once per test, before
    // manager(), whose instance is dereferenced unchecked.
    void Build(const std::filesystem::path& levels) {
        // Capture starts before the load, because files that are left out are reported while the
        // scene is being built.
        engine.log().StartCapture();
        engine.scenes().Add("GameScene 1", [levels](engine::Engine& e) {
            content::BuildGameScene(e, {.levelsDirectory = levels});
        });
        engine.scenes().LoadNow(0);
        engine.Frame(1.0f / 60.0f);
    }
    BaseGame::GameManager& manager() { return *BaseGame::GameManager::Instance(); }
    engine::Engine engine;
};

TEST_F(GameSceneTest, EveryShippedLevelIsBuiltAndOnlyTheFirstIsActive) {
    Build(ShippedLevels());
    ASSERT_EQ(manager().levelsList.size(), 100u);
    EXPECT_FALSE(engine.log().Contains("level left out"));
    for (std::size_t i = 0; i < manager().levelsList.size(); ++i)
        EXPECT_EQ(manager().levelsList[i]->activeSelf(), i == 0) << i;
    EXPECT_EQ(manager().testingLevel, 0);
}

// The board a level file describes, scattered by its order, is the board the level holds once
// it opens.
TEST_F(GameSceneTest, BuiltBoardsEqualTheAuthoredOnes) {
    Build(ShippedLevels());
    auto set = levels::loadLevelDirectory(ShippedLevels());
    ASSERT_EQ(set.levels.size(), manager().levelsList.size());
    for (std::size_t l = 0; l < set.levels.size(); ++l) {
        const auto& d = set.levels[l].level.puzzleTiles;
        // Activating the level is what creates its board; before this, FindChild would find none
        // for a level that has not been opened.
        manager().levelsList[l]->SetActive(true);
        auto* boardObject = manager().levelsList[l]->FindChild("Board");
        ASSERT_NE(boardObject, nullptr) << set.levels[l].name;
        auto* board = boardObject->GetComponent<PuzzleTiles>();
        ASSERT_EQ(board->blocksList.size(), static_cast<std::size_t>(d._pSize * d._pSize));
        for (std::size_t i = 0; i < board->blocksList.size(); ++i) {
            // A blank cell must hold no block and every other cell must hold one; the blanks are
            // listed by cell index.
            const bool blank = std::find(d.blanks.begin(), d.blanks.end(), static_cast<int>(i)) != d.blanks.end();
            ASSERT_EQ(static_cast<bool>(board->blocksList[i]), !blank) << set.levels[l].name << " cell " << i;
            if (blank) continue;
            // Block i stands on the cell that randomOrder[i] names, while its name keeps its own
            // number. If randomOrder[0] were 5, "block 1" would stand at posList[5].
            auto target = static_cast<std::size_t>(d.randomOrder[i]);
            EXPECT_EQ(board->blocksList[i]->localPosition(), board->posList[target]) << set.levels[l].name << " " << i;
            EXPECT_EQ(board->blocksList[i]->name(), "block " + std::to_string(i + 1));
        }
        std::size_t stars = 0;
        for (const auto& b : board->blocksList)
            if (b && b->FindChild("Star")) ++stars;
        // Stars are counted as children of blocks, so one authored on a blank cell would be
        // missing and the totals would differ.
        EXPECT_EQ(stars, d.starPosIndexes.size()) << set.levels[l].name;
    }
}

// A level's board, car and gates are built when it first opens, and only once: the scene is
// built again for every level played, and building every board each time was most of a level
// start.
TEST_F(GameSceneTest, ALevelIsFilledInWhenItFirstOpensAndOnlyThen) {
    Build(ShippedLevels());
    const auto count = [](const engine::SceneObject& level, std::string_view prefix) {
        int n = 0;
        // The comparison adds 1 for each direct child whose name begins with the prefix, so
        // numbered names count too.
        for (std::size_t i = 0; i < level.childCount(); ++i) n += level.child(i).name().starts_with(prefix);
        return n;
    };
    engine::SceneObject& first = *manager().levelsList[0];
    // Any level but the first would do, since only level 1 is active after the load.
    engine::SceneObject& later = *manager().levelsList[41];
    EXPECT_EQ(count(first, "Board"), 1);
    EXPECT_EQ(count(first, "Gate"), 1);
    EXPECT_EQ(count(later, "Board"), 0);
    EXPECT_NE(later.GetComponent<LevelInfo>(), nullptr) << "a closed level still says what it is";
    later.SetActive(true);
    // Closing and opening again would add a second board if the level were filled in on every
    // activation.
    later.SetActive(false);
    later.SetActive(true);
    EXPECT_EQ(count(later, "Board"), 1);
    EXPECT_EQ(count(later, "Waypoints"), 1);
    EXPECT_GE(count(later, "Gate"), 1);
    auto* board = later.FindChild("Board")->GetComponent<PuzzleTiles>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(PuzzleTiles::Instance.get(), board) << "the opened board is the one the game plays";
}

// The flat ground is shown as the game camera's background, not drawn: on a level of each theme
// the background is the colour the sun gives that theme's ground.
TEST_F(GameSceneTest, TheBackgroundIsTheGroundOfTheLevelsThemeAsTheSunLightsIt) {
    Build(ShippedLevels());
    const engine::Light* sun = nullptr;
    for (const engine::Light* l : engine.FindObjectsOfType<engine::Light>())
        if (l->type == engine::Light::Type::Directional) sun = l;
    ASSERT_NE(sun, nullptr);
    std::set<int> themes;
    engine::SceneObject* open = manager().levelsList[0].get();
    for (const auto& ref : manager().levelsList) {
        engine::SceneObject* level = ref.get();
        const int theme = static_cast<int>(level->GetComponent<LevelInfo>()->levelTheme);
        // The insert fails for a theme already seen, so one level per theme is opened and the rest
        // are skipped.
        if (!themes.insert(theme).second) continue;
        // A level sets its theme when it first starts.
        open->SetActive(false);
        level->SetActive(true);
        open = level;
        engine.Frame(1.0f / 60.0f);
        const engine::Color seen = engine::Camera::Main()->background;
        // The ground is flat, so its normal points straight up, and one lit colour stands for all
        // of it.
        const engine::Color lit = engine::LitColor(content::art::GroundColor(theme), {0, 1, 0}, *sun);
        EXPECT_EQ(seen, lit) << "theme " << theme;
        EXPECT_NE(seen, content::art::GroundColor(theme)) << "lit, not the ground's own colour";
    }
    EXPECT_EQ(themes.size(), 3u);
}

TEST_F(GameSceneTest, ABadLevelFileIsLeftOutWithAnErrorNamingItAndTheRestStillLoad) {
    // The process id keeps test runs that go on at the same time out of each other's directories.
    auto dir = std::filesystem::temp_directory_path() / ("rb-levels-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(ShippedLevels() / "001.json", dir / "001.json", std::filesystem::copy_options::overwrite_existing);
    // Level 2 is stored as 003.json so that the broken 002.json lies between two good files; both
    // loading proves that reading goes on after the error.
    std::filesystem::copy_file(ShippedLevels() / "002.json", dir / "003.json", std::filesystem::copy_options::overwrite_existing);
    // The text breaks off after a key, so it is not complete JSON and parsing has to fail.
    std::ofstream(dir / "002.json") << "{ \"format\": 1, \"puzzleTiles\": ";
    Build(dir);
    EXPECT_EQ(manager().levelsList.size(), 2u);
    EXPECT_TRUE(engine.log().Contains("level left out"));
    EXPECT_TRUE(engine.log().Contains("002.json"));
    std::filesystem::remove_all(dir);
}

// Only what makes a level safe to build is checked at start; the rest when the level opens.
TEST_F(GameSceneTest, ALevelWhoseStarLiesOffTheRoadIsBuiltAndReportedWhenItOpens) {
    auto dir = std::filesystem::temp_directory_path() / ("rb-levels-open-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto read = levels::readLevelFile(ShippedLevels() / "001.json");
    ASSERT_TRUE(read.ok());
    levels::LevelDescription level = read.value();
    auto& board = level.puzzleTiles;
    // A ground cell holds a block, so the level builds, but the car never passes it.
    int ground = 0;
    // Passes over empty cells and tiles whose name does not begin with "ground_", and stops at the
    // first ground tile. It relies on level 1 having one, as the loop has no other end.
    while (!board.tiles[static_cast<std::size_t>(ground)] ||
           board.tiles[static_cast<std::size_t>(ground)]->_objRef.rfind("ground_", 0) != 0)
        ++ground;
    board.starPosIndexes.front() = ground;
    std::ofstream(dir / "001.json") << levels::writeLevelText(level);
    std::filesystem::copy_file(ShippedLevels() / "002.json", dir / "002.json", std::filesystem::copy_options::overwrite_existing);
    Build(dir);
    EXPECT_EQ(manager().levelsList.size(), 2u);
    EXPECT_FALSE(engine.log().Contains("level left out"));
    // Level 1 opens with the scene, so its fault is already in the log after the one frame that
    // Build runs.
    EXPECT_TRUE(engine.log().Contains("level at fault"));
    EXPECT_TRUE(engine.log().Contains("001.json"));
    EXPECT_FALSE(engine.log().Contains("002.json")) << "level 2 has not opened";
    auto* check = manager().levelsList[0]->GetComponent<content::LevelOpenCheck>();
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->passed());
    // Level 2 is still closed, and its check reads as passed as long as it has found no fault.
    EXPECT_TRUE(manager().levelsList[1]->GetComponent<content::LevelOpenCheck>()->passed());
    std::filesystem::remove_all(dir);
}

}  // namespace
