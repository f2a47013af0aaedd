#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_bot.h"
#include "app/hint_planner.h"
#include "app/run_report.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/scene_list.h"
#include "economy/game_enums.h"
#include "economy/prefs_codec.h"
#include "economy/store_manager.h"
#include "economy/upgrade_handler.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "levels/level_goal.h"
#include "levels/level_reader.h"
#include "platform/ui/image.h"
#include "puzzle/puzzle_tiles.h"
#include "ui/ui_handler_base.h"
#include "platform/store/prefs_service.h"
#include "support/shipped_levels.h"

namespace {

using testing_support::ShippedLevels;

struct Played {
    app::BotResult result;
    std::string transcript;
    // HUD star slots lit, in slot order.
    std::vector<bool> litSlots;
    int roadStarsTaken = 0;
    // Coins the level paid.
    int wallet = 0;
    // What --json prints.
    std::string report;
    // The saved values the run left, by key (-1 when absent).
    std::map<std::string, int> saved;
};

int StarsOnTheBoard(engine::Engine& e) {
    int stars = 0;
    for (auto* board : e.FindObjectsOfType<PuzzleTiles>())
        for (auto& block : board->blocksList)
            if (block && block->FindChild("Star")) ++stars;
    return stars;
}

// `earlierCompletions` levels were completed before in this run of the app.
Played PlayLevel(int level, int earlierCompletions = 0) {
    // As at the start of the app, also when the cases share one process.
    BaseGame::GameManager::totalCompletes = earlierCompletions;
    StoreManager::totalCoins = 0;
    engine::Engine e(7);
    e.scenes().Add("GameScene 1", [level](engine::Engine& en) {
        content::BuildGameScene(en, {.levelsDirectory = ShippedLevels(), .testingLevel = level});
    });
    e.scenes().LoadNow(0);
    engine::HeadlessDevice device(e);
    std::ostringstream out;
    app::AutoplayBot bot(device, out);
    device.RunFrames(1);
    int stars = StarsOnTheBoard(e);
    int walletBefore = engine::CurrentPrefs().GetInt(GameEnums::totalCoins, 0);
    Played p{bot.Play(1), out.str()};
    p.roadStarsTaken = stars - StarsOnTheBoard(e);
    // The page in front has faded the HUD out, so only the slots' colours tell.
    for (auto& slot : BaseGame::UIHandlerBase::Instance->stars) {
        engine::Color c = slot->GetComponent<engine::Image>()->color;
        p.litSlots.push_back(c.r == 1 && c.g == 1 && c.b == 1);
    }
    p.wallet = engine::CurrentPrefs().GetInt(GameEnums::totalCoins, 0) - walletBefore;
    p.report = app::RunReport(p.result);
    return p;
}

int FewestSlidesToWin(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", level);
    const auto read = levels::readLevelFile(ShippedLevels() / name);
    EXPECT_TRUE(read.ok()) << name;
    if (!read.ok()) return 0;
    const levels::LevelGoal goal(read.value());
    const auto start = levels::BoardState::scattered(read.value().puzzleTiles);
    const auto plan = levels::solve(goal.rule(), start, goal.solveOptions());
    EXPECT_EQ(plan.status, levels::SolveStatus::solved) << name;
    return static_cast<int>(plan.moves.size());
}

// The bot swipes through the real pointer path, so this covers the camera, the colliders and
// the slide rays of every board size.
TEST(AutoplayTest, SolvesShippedLevelsOfEverySizeThroughTheScreen) {
    for (int level : {1, 6, 30, 61, 100}) {
        // The fewest slides to a win as the game sees it: to any whole road.
        const int optimalSlides = FewestSlidesToWin(level);
        Played p = PlayLevel(level);
        EXPECT_EQ(p.result.levelsSolved, 1) << level << "\n" << p.transcript;
        // The bot looks for a way through rather than the shortest: never shorter than the
        // fewest slides, and at most half as many again.
        EXPECT_GE(p.result.slides, optimalSlides) << level;
        EXPECT_LE(p.result.slides * 2, optimalSlides * 3) << level;
        EXPECT_NE(p.transcript.find("level " + std::to_string(level) + " started"), std::string::npos);
        EXPECT_NE(p.transcript.find("drive finished\n"), std::string::npos);
        // It says where the game stops.
        EXPECT_NE(p.transcript.find("bot stopped: "), std::string::npos);
    }
}

// On the tutorial levels every slide is the one the hint shows, and the bot says so.
TEST(AutoplayTest, FollowsTheTutorialHints) {
    struct Case {
        int level;
        std::vector<std::string> hints;
    };
    for (const Case& c : {Case{2, {"block 10 left", "block 11 back"}},
                          Case{5, {"block 7 forward", "block 11 right", "block 10 right"}}}) {
        Played p = PlayLevel(c.level);
        EXPECT_EQ(p.result.levelsSolved, 1) << p.transcript;
        std::istringstream lines(p.transcript);
        std::vector<std::string> hints;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("hint: slide ", 0) == 0) hints.push_back(line.substr(12));
        EXPECT_EQ(hints, c.hints) << p.transcript;
    }
}

// What one run of the app starts with: the game's statics outlive an engine.
void FreshRun() {
    using BaseGame::GameManager;
    LevelSelectionHandler::currentLevel = 1;
    LevelSelectionHandler::unlockedLevels = 0;
    GameManager::totalCompletes = GameManager::completesCount = 0;
    GameManager::completesForChest = GameManager::completesForChest2 = 0;
    GameManager::Score = GameManager::coinsCollected = 0;
    GameManager::isPause = GameManager::gameActive = GameManager::isBossLevel = false;
    BaseGame::UIHandlerBase::StartPageIndex = 0;
    BaseGame::UIHandlerBase::showFishUnlockOnLc = false;
}

// The whole game from the boot scene; by default the bot gives up the pinned level 5 once and
// answers the skip offer's video as told.
// `coins` are in the wallet from the start.
Played PlayFromBoot(app::BotVideos videos, int levels = 1, int failEvery = 1, int pinnedLevel = 5,
                    bool buyVehicles = false, int coins = 0) {
    FreshRun();
    engine::Engine e(7);
    if (coins) engine::CurrentPrefs().SetInt(GameEnums::totalCoins, coins);
    content::RegisterScenes(e.scenes(), {.levelsDirectory = ShippedLevels(), .testingLevel = pinnedLevel});
    e.scenes().LoadNow(0);
    engine::HeadlessDevice device(e);
    std::ostringstream out;
    app::AutoplayBot bot(device, out, {.failEvery = failEvery, .videos = videos, .buyVehicles = buyVehicles});
    Played p{bot.Play(levels), out.str()};
    p.report = app::RunReport(p.result);
    for (const std::string& key : {GameEnums::levelsCompleted, GameEnums::fishesAvailable, GameEnums::totalCoins})
        p.saved[key] = engine::CurrentPrefs().GetInt(key, -1);
    return p;
}

TEST(AutoplayTest, GivingUpContinuesTwiceThenTheSkipOfferOrTheRetryFollows) {
    Played watched = PlayFromBoot(app::BotVideos::Complete);
    EXPECT_EQ(watched.result.fails, 4) << watched.transcript;
    EXPECT_EQ(watched.result.continues, 3);
    EXPECT_EQ(watched.result.videosWatched, 1);
    EXPECT_EQ(watched.result.levelsSkipped, 1);
    EXPECT_EQ(watched.result.levelsSolved, 0);
    EXPECT_EQ(watched.result.stop, "played every level asked for");

    Played closed = PlayFromBoot(app::BotVideos::Close);
    EXPECT_EQ(closed.result.videosClosed, 1) << closed.transcript;
    EXPECT_EQ(closed.result.levelsSkipped, 0);
    EXPECT_EQ(closed.result.retries, 1);
    // Back from the menu's replay page, the level is played out.
    EXPECT_EQ(closed.result.levelsSolved, 1);
    EXPECT_NE(closed.transcript.find("retry pressed\nstart pressed on the menu\nlevel 5 started"), std::string::npos);
}

// A fresh save played to the end through Next: every level unlocked, the vehicle bar full at
// each tenth level (but where a skipped level crossed it), the coming-soon popup after the last.
TEST(AutoplayTest, PlaysTheWholeSetThroughNextFromAFreshSave) {
    struct Case {
        int failEvery;
        app::BotVideos videos;
        int solved, skipped;
    };
    for (Case c : {Case{0, app::BotVideos::Complete, 100, 0}, Case{7, app::BotVideos::Complete, 86, 14},
                   Case{7, app::BotVideos::Close, 100, 0}}) {
        // Asked for more than there are, the bot goes on until the game says there is no more.
        Played p = PlayFromBoot(c.videos, 1000, c.failEvery, 0);
        EXPECT_EQ(p.result.stop, "the last level's coming-soon popup") << c.failEvery;
        EXPECT_EQ(p.result.levelsSolved, c.solved);
        EXPECT_EQ(p.result.levelsSkipped, c.skipped);
        EXPECT_EQ(p.saved[GameEnums::levelsCompleted], 100);
        EXPECT_LE(p.saved[GameEnums::fishesAvailable], 10);
        if (c.skipped == 0) {
            EXPECT_EQ(p.saved[GameEnums::fishesAvailable], 10);
        }
        EXPECT_NE(p.transcript.find("vehicle selected"), std::string::npos);
        // Each solved level pays 3.5 coins per point of a score from 50 up.
        EXPECT_GE(p.saved[GameEnums::totalCoins], 175 * c.solved);
    }
}

// With the wallet paying for the first two coin vehicles, the bot buys both in the garage
// before it plays, and the second one bought drives.
TEST(AutoplayTest, BuyingVehiclesTakesEachCoinVehicleTheWalletPaysForAndDrivesTheLast) {
    Played p = PlayFromBoot(app::BotVideos::Complete, 1, 0, 1, true, 2500 + 6000 + 99);
    EXPECT_EQ(p.result.vehiclesBought, 2) << p.transcript;
    EXPECT_NE(p.transcript.find("vehicle 2 bought for 2500 coins\nvehicle 5 bought for 6000 coins\nvehicle selected: 5"),
              std::string::npos) << p.transcript;
    EXPECT_EQ(p.result.levelsSolved, 1);
    EXPECT_EQ(BaseGame::UpgradeHandler::selectedCar, 5);
    const auto report = nlohmann::json::parse(p.report);
    const auto& bought = report["vehicles"]["vehicleBought"];
    ASSERT_TRUE(bought.is_array());
    ASSERT_GT(bought.size(), 5u);
    for (std::size_t v = 0; v < bought.size(); ++v) EXPECT_EQ(bought[v].get<bool>(), v == 0 || v == 2 || v == 5) << v;
    EXPECT_EQ(report["vehicles"]["selectedCar"], 5);
    EXPECT_EQ(p.saved[GameEnums::totalCoins] - BaseGame::GameManager::coinsCollected, 99);
}

// After the drive the bot stays on the level-complete page until it has paid, printing each
// event at its game time; the stars the car took light the HUD slots from the first on.
TEST(AutoplayTest, FollowsTheLevelCompletePageUntilItHasPaid) {
    Played p = PlayLevel(1);
    const char* events[] = {"car arrived", "level-complete page shown", "star 1 lit", "star 3 lit",
                            "coins counted: ", "coins paid: +", "score counted up to ", "time counted up to "};
    std::size_t at = 0;
    for (const char* event : events) {
        std::size_t found = p.transcript.find(event);
        ASSERT_NE(found, std::string::npos) << event << "\n" << p.transcript;
        EXPECT_EQ(p.transcript.rfind("s] ", found), found - 3) << event << " carries its time";
        at = std::max(at, found);
    }
    EXPECT_NE(p.transcript.find("buttons shown: Next"), std::string::npos);
    EXPECT_EQ(p.wallet, BaseGame::GameManager::coinsCollected);
    EXPECT_GT(p.wallet, 0);
    EXPECT_EQ(p.result.stop, "played every level asked for");
    EXPECT_EQ(p.transcript.find("next pressed"), std::string::npos) << "the last level asked for ends on its page";
    for (const char* saved : {"\"totalCoins\": ", "\"_bestScore\": "})
        EXPECT_NE(p.report.find(saved), std::string::npos) << saved << "\n" << p.report;
    ASSERT_EQ(p.litSlots.size(), 3u);
    for (std::size_t i = 0; i < p.litSlots.size(); ++i)
        EXPECT_EQ(p.litSlots[i], static_cast<int>(i) < p.roadStarsTaken) << i << " of " << p.roadStarsTaken;
    EXPECT_EQ(p.transcript.find("a key flies in"), std::string::npos);
}

TEST(AutoplayTest, TheThirdCompletionsKeyIsPrintedAndSaved) {
    Played p = PlayLevel(1, 2);
    EXPECT_NE(p.transcript.find("] a key flies in, keys held: 1"), std::string::npos) << p.transcript;
    EXPECT_LT(p.transcript.find("a key flies in"), p.transcript.find("level-complete page shown"));
    EXPECT_NE(p.report.find("\"_keysCollected\": 1"), std::string::npos) << p.report;
}

// From the menu the bot goes into the garage from the level-select page and back (buying there
// what the wallet pays for, when asked), then picks the next level and follows its hints.
TEST(AutoplayTest, FromTheMenuItVisitsTheGarageAndChoosesTheNextLevelOnTheLevelSelectPage) {
    struct Case {
        bool buyVehicles;
        int coins;
        const char* garageVisit;
    };
    const Case cases[] = {
        {false, 0, "garage opened from the level-select page\nback on the level-select page\n"},
        {true, 2500 + 6000 + 99,
         "garage opened from the level-select page\nvehicle 2 bought for 2500 coins\nvehicle 5 bought for 6000 coins\n"
         "vehicle selected: 5\nback on the level-select page\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buyVehicles ? "buying" : "looking");
        FreshRun();
        engine::Engine e(7);
        content::RegisterScenes(e.scenes(), {.levelsDirectory = ShippedLevels()});
        engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, 3);
        if (c.coins) engine::CurrentPrefs().SetInt(GameEnums::totalCoins, c.coins);
        e.scenes().LoadNow(0);
        engine::HeadlessDevice device(e);
        std::ostringstream out;
        app::AutoplayBot bot(device, out, {.buyVehicles = c.buyVehicles, .fromMenu = true});
        app::BotResult result = bot.Play(1);
        const std::string transcript = out.str();
        EXPECT_EQ(result.levelsSolved, 1) << transcript;
        EXPECT_EQ(transcript.find(std::string(c.garageVisit) +
                                  "chose level 3 on the level-select screen\nlevel 3 started\nhint: slide "),
                  0u)
            << transcript;
        EXPECT_EQ(transcript.find("start pressed"), std::string::npos);
        EXPECT_EQ(result.vehiclesBought, c.buyVehicles ? 2 : 0);
        const std::vector<bool> bought = PrefsCodec::GetBoolArray(GameEnums::charactersBought);
        EXPECT_EQ(bought.size() > 5 && bought[2] && bought[5], c.buyVehicles);
    }
}

}  // namespace

namespace {

// Undo on the real key, level after level: the tutorial levels keep their slides, the others
// take back every third and are finished all the same.
TEST(AutoplayTest, TakingBackEveryThirdSlideStillFinishesEveryLevel) {
    FreshRun();
    engine::Engine e(7);
    content::RegisterScenes(e.scenes(), {.levelsDirectory = ShippedLevels()});
    e.scenes().LoadNow(0);
    engine::HeadlessDevice device(e);
    std::ostringstream out;
    app::AutoplayBot bot(device, out, {.undoEvery = 3});
    const app::BotResult result = bot.Play(12);
    const std::string transcript = out.str();
    EXPECT_EQ(result.levelsSolved, 12) << transcript;
    EXPECT_GT(result.undos, 5);
    EXPECT_EQ(transcript.find("undo did not"), std::string::npos) << transcript;
    const auto tutorialEnd = transcript.find("solved level 5 ");
    ASSERT_NE(tutorialEnd, std::string::npos);
    EXPECT_EQ(transcript.rfind("undo: ", tutorialEnd), std::string::npos) << "no undo on the tutorial levels";
    EXPECT_NE(transcript.find("undo: ", tutorialEnd), std::string::npos);
}

}  // namespace

namespace {

// The hint on the real key, level after level: a free arrow at each level's start, a paid one
// later for a video, both followed; a closed video pays no hint.
TEST(AutoplayTest, FollowingFreeAndPaidHintsFinishesEveryLevel) {
    for (app::BotVideos videos : {app::BotVideos::Complete, app::BotVideos::Close}) {
        FreshRun();
        engine::Engine e(7);
        content::RegisterScenes(e.scenes(), {.levelsDirectory = ShippedLevels(), .hintPlanner = app::HintPlanner()});
        e.scenes().LoadNow(0);
        engine::HeadlessDevice device(e);
        std::ostringstream out;
        app::AutoplayBot bot(device, out, {.videos = videos, .hints = true});
        const app::BotResult result = bot.Play(10);
        const std::string transcript = out.str();
        EXPECT_EQ(result.levelsSolved, 10) << transcript;
        const bool watched = videos == app::BotVideos::Complete;
        EXPECT_EQ(result.hints, watched ? 10 : 5) << "levels 6 to 10, one free and one paid each";
        EXPECT_EQ(transcript.find("hint: for a video") != std::string::npos, watched);
        EXPECT_EQ(transcript.find("hint: none shown"), std::string::npos) << transcript;
        EXPECT_NE(transcript.find("hint: free\nhint: slide "), std::string::npos) << "the arrow is followed";
    }
}

}  // namespace
