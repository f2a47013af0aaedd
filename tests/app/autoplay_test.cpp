#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/autoplay_bot.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/scene_list.h"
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
    Played p{bot.Play(1), out.str()};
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
        EXPECT_NE(p.transcript.find("drive finished\nscore screen paid"), std::string::npos);
        EXPECT_NE(p.transcript.find("next pressed"), std::string::npos);
        // It says where the game stops.
        EXPECT_NE(p.transcript.find("bot stopped: "), std::string::npos);
    }
}

// The whole game from the boot scene, the bot giving up the pinned level 5 once and answering
// the skip offer's video as told.
Played PlayFromBoot(app::BotVideos videos) {
    engine::Engine e(7);
    content::RegisterScenes(e.scenes(), {.levelsDirectory = ShippedLevels(), .testingLevel = 5});
    e.scenes().LoadNow(0);
    engine::HeadlessDevice device(e);
    std::ostringstream out;
    app::AutoplayBot bot(device, out, {.failEvery = 1, .videos = videos});
    Played p{bot.Play(1), out.str()};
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

}  // namespace
