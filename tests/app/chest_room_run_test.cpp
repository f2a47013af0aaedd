/*
 * Goes through the chest room at the end of a level with three keys stored, first by calling
 * VisitChestRoom directly and then as one step of a whole AutoplayBot run. Test and game share the
 * key count through the current prefs: it is stored before the visit and must read 0 afterwards.
 * The bot tests judge the visit by the line the bot writes to its stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay_bot.h"
#include "app/bot_chest_room.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/scene_list.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "platform/store/prefs_service.h"
#include "support/shipped_levels.h"
#include "ui/ui_handler_base.h"

namespace {

// The level-complete page of the game scene with three keys held.
class ChestRoomRunTest : public ::testing::Test {
protected:
    // Brings up the level-complete page without playing the level: the scene loads, runs for 2.5
    // seconds, and then the manager's own routine is started. The keys are stored before that
    // routine starts.
    ChestRoomRunTest() {
        e.scenes().Add("GameScene 1", [](engine::Engine& en) {
            content::BuildGameScene(en, {.levelsDirectory = testing_support::ShippedLevels(), .testingLevel = 1});
        });
        e.scenes().LoadNow(0);
        device.RunSeconds(2.5f);
        engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 3);
        auto* manager = BaseGame::GameManager::Instance();
        manager->StartRoutine(manager->ShowLCUI());
    }

    // The device is built on the engine, so the engine is declared first: members are built in
    // this order and destroyed in reverse.
    engine::Engine e{7};
    engine::HeadlessDevice device{e};
};

TEST_F(ChestRoomRunTest, TheBotOpensThreeChestsAndComesBack) {
    int offers = 0;
    // The callback counts each offer of further chests and turns it down, which is why the visit
    // ends after one turn with one offer made.
    app::ChestVisit visit = app::VisitChestRoom(device, [&offers] {
        ++offers;
        return false;
    });
    EXPECT_TRUE(visit.entered) << visit.problem;
    EXPECT_EQ(visit.chestsOpened, 3);
    EXPECT_EQ(visit.turns, 1);
    // The bounds are for the sum of three chests, so on average 100 to 490 coins each.
    EXPECT_GE(visit.coins, 300);
    EXPECT_LE(visit.coins, 1470);
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(visit.back) << visit.problem;
    EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::keysCollected), 0);
}

TEST(ChestRoomBotTest, WithThreeKeysTheBotGoesThroughTheChestRoomAfterTheLevel) {
    engine::Engine e(7);
    e.scenes().Add("GameScene 1", [](engine::Engine& en) {
        content::BuildGameScene(en, {.levelsDirectory = testing_support::ShippedLevels(), .testingLevel = 1});
    });
    e.scenes().LoadNow(0);
    engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 3);
    engine::HeadlessDevice device(e);
    std::ostringstream out;
    app::AutoplayBot bot(device, out);
    bot.VisitChestRooms(true);
    bot.Play(1);
    EXPECT_NE(out.str().find("chest room: opened 3 chests in 1 turns"), std::string::npos) << out.str();
    EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::keysCollected), 0);
    EXPECT_TRUE(BaseGame::UIHandlerBase::Instance->pages[2]->activeSelf());
}

// From the boot scene the room's keys video is there: watched, it buys the three further turns
// the room allows; closed early, it buys none.
TEST(ChestRoomBotTest, TheBotTakesTheKeysVideoAsItsVideosAreTold) {
    // One way of treating videos, with the words expected in the bot's chest room line and the
    // video counts expected in its result.
    struct Case {
        app::BotVideos videos;
        const char* visit;
        int watched, closed;
    };
    // A turn is three chests. Watching gives the first turn plus three bought ones, 4 x 3 = 12
    // chests for a single video; closing leaves 1 x 3 = 3.
    for (Case c : {Case{app::BotVideos::Complete, "opened 12 chests in 4 turns", 3, 0},
                   Case{app::BotVideos::Close, "opened 3 chests in 1 turns", 0, 1}}) {
        engine::Engine e(7);
        content::RegisterScenes(e.scenes(), {.levelsDirectory = testing_support::ShippedLevels(), .testingLevel = 1});
        e.scenes().LoadNow(0);
        // Stored again for each case, as a visit spends all three keys.
        engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 3);
        engine::HeadlessDevice device(e);
        std::ostringstream out;
        app::AutoplayBot bot(device, out, {.videos = c.videos});
        bot.VisitChestRooms(true);
        app::BotResult result = bot.Play(1);
        SCOPED_TRACE(out.str());
        EXPECT_NE(out.str().find(std::string("chest room: ") + c.visit), std::string::npos);
        EXPECT_EQ(result.videosWatched, c.watched);
        EXPECT_EQ(result.videosClosed, c.closed);
        EXPECT_EQ(result.stop, "played every level asked for");
        EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::keysCollected), 0);
    }
}

}  // namespace
