#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_bot.h"
#include "content/scenes/game_scene.h"
#include "economy/game_enums.h"
#include "platform/store/prefs_service.h"
#include "support/shipped_levels.h"

namespace {

using testing_support::ShippedLevels;

struct Played {
    app::BotResult result;
    std::string transcript;
};

Played PlayLevel(int level) {
    engine::Engine e(7);
    e.scenes().Add("GameScene 1", [level](engine::Engine& en) {
        content::BuildGameScene(en, {.levelsDirectory = ShippedLevels(), .testingLevel = level});
    });
    e.scenes().LoadNow(0);
    engine::HeadlessDevice device(e);
    std::ostringstream out;
    app::AutoplayBot bot(device, out);
    Played p{bot.Play(3), out.str()};
    return p;
}

// The bot swipes through the real pointer path, so this covers the camera, the colliders and
// the slide rays of every board size.
TEST(AutoplayTest, SolvesShippedLevelsOfEverySizeThroughTheScreen) {
    struct Case {
        int level, optimalSlides;
    };
    for (Case c : {Case{1, 1}, Case{6, 4}, Case{30, 10}, Case{61, 16}, Case{100, 26}}) {
        Played p = PlayLevel(c.level);
        EXPECT_EQ(p.result.levelsSolved, 1) << c.level << "\n" << p.transcript;
        EXPECT_EQ(p.result.slides, c.optimalSlides) << c.level;
        EXPECT_NE(p.transcript.find("level " + std::to_string(c.level) + " started"), std::string::npos);
        EXPECT_NE(p.transcript.find("drive finished"), std::string::npos);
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

}  // namespace
