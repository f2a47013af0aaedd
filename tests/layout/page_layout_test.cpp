// Every page of the game on the phone shapes players hold (9:16, 9:19.5, 9:20) and a tablet's
// 3:4, with and without a notch and a home bar, in CSS pixels (one screen pixel each): what is
// drawn and hit-tested must fit (see screen_check.h), and every control a finger uses is at
// least 44 px on each side.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "content/scenes/scene_list.h"
#include "content/ui/page_frame.h"
#include "platform/device/desktop/gl_renderer.h"
#include "platform/device/headless/headless_device.h"
#include "platform/input/input.h"
#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/services.h"
#include "platform/ui/widget_draw_order.h"
#include "platform/ui/widget_input.h"
#include "screen_check.h"
#include "economy/upgrade_handler.h"
#include "services/ad_manager.h"
#include "services/rate_pop_handler.h"
#include "support/shipped_levels.h"
#include "ui/daily_bonus_popup.h"
#include "ui/ui_handler.h"

namespace {

constexpr float kMinTouch = 44;
// The shapes marked "Bands" use these insets at the same screen size as their plain twins, so a
// fault seen on just one of the two comes from how the page treats the insets.
constexpr engine::Insets kPhoneBands{47, 34, 0, 0};
constexpr engine::Insets kTabletBands{24, 20, 0, 0};

struct Shape {
    std::string name;
    int width, height;
    engine::Insets insets;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// Gives sole ownership of the font to the caller. A font that fails to load throws, which stops
// the test in the fixture's constructor before anything is measured.
std::unique_ptr<engine::FontAtlas> LoadFont(const std::string& path) {
    auto font = engine::FontAtlas::Load(path);
    if (!font) throw std::runtime_error(font.error());
    return std::move(font.value());
}

class PageLayout : public ::testing::TestWithParam<Shape> {
protected:
    // The screen's size and insets are set before a scene is loaded, so pages are built for the
    // shape under test. The local rewarded video runs on the engine's clock and is what the popup
    // test shows. Development keys are on for the tests that press L to finish a level.
    PageLayout() {
        const Shape& shape = GetParam();
        engine.screen() = {shape.width, shape.height, shape.insets};
        engine.System<engine::Services>().SetRewardedVideo(std::make_unique<engine::LocalRewardedVideo>(engine.time()));
        content::RegisterScenes(engine.scenes(),
                                {.levelsDirectory = testing_support::ShippedLevels(), .developmentKeys = true});
        engine::RendererFonts paths;
        regular = LoadFont(paths.regular);
        bold = LoadFont(paths.bold);
    }

    // Starts from the first scene of the build list and waits for the game to reach the menu by
    // itself.
    void Boot() {
        engine.scenes().LoadNow(0);
        RunUntilScene("Menu");
    }
    void RunUntilScene(const std::string& scene) {
        // The name alone is not enough: a further load may already be waiting to replace the
        // scene. The limit of 600 keeps a scene that does not arrive from hanging the test, and
        // the assertion then reports it.
        device.RunUntil([&] { return engine.scenes().activeName() == scene && !engine.scenes().loadPending(); }, 600);
        ASSERT_EQ(engine.scenes().activeName(), scene);
    }
    void OpenGame() {
        Boot();
        engine.scenes().Load("GameScene 1");
        RunUntilScene("GameScene 1");
        // The level's curtain is up for two seconds.
        device.RunSeconds(2.5f);
    }
    BaseGame::UiHandler& controller() const {
        // The cast is unchecked and holds only while the current controller is a UiHandler. The
        // menu test calls ShowPage through the base pointer instead.
        return static_cast<BaseGame::UiHandler&>(*BaseGame::UIHandlerBase::Instance);
    }
    // Shows game page `page` and waits for its entrance (and the last page's exit) to settle.
    void ShowGamePage(int page) {
        controller().ShowPage(page);
        device.RunSeconds(2.5f);
    }

    // Gathers the faults of a page into one message and does not stop the test, so a single run
    // also reports on the pages after it.
    void ExpectFits(const std::string& page) {
        auto faults = testing_support::CheckScreen(engine, {*regular, *bold}, kMinTouch);
        std::ostringstream out;
        for (const auto& f : faults) out << "\n  " << f;
        EXPECT_TRUE(faults.empty()) << page << " on " << GetParam().name << ":" << out.str();
    }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    std::unique_ptr<engine::FontAtlas> regular, bold;
};

TEST_P(PageLayout, MenuAndLevelSelect) {
    Boot();
    device.RunSeconds(2);
    ExpectFits("menu");
    // Page numbers belong to the scene's own controller: 5 is the level select here and the pause
    // page in the game scene.
    BaseGame::UIHandlerBase::Instance->ShowPage(5);
    device.RunSeconds(2.5f);
    ExpectFits("level select");
}

TEST_P(PageLayout, LoadingScreen) {
    Boot();
    engine.scenes().Load("LoadingScene");
    RunUntilScene("LoadingScene");
    device.RunFrames(5);
    ExpectFits("loading");
}

TEST_P(PageLayout, GarageScene) {
    Boot();
    engine.scenes().Load("UpgradeSelection");
    RunUntilScene("UpgradeSelection");
    device.RunSeconds(1.5f);
    ExpectFits("garage");
    // Each vehicle on show, with its own caption and offers.
    auto& input = engine.System<engine::WidgetInput>();
    // The count comes from the upgrade list, so a vehicle added there is covered too, provided its
    // object follows the "Vehicle N" naming. Objects count from 0, the message from 1.
    for (int vehicle = 0; vehicle < static_cast<int>(BaseGame::UpgradeHandler::Instance->upgrades.size()); ++vehicle) {
        device.Tap(input.ScreenCenterOf(*engine.Find("Vehicle " + std::to_string(vehicle))));
        device.RunSeconds(0.7f);
        ExpectFits("garage with vehicle " + std::to_string(vehicle + 1) + " on show");
    }
}

TEST_P(PageLayout, GameScenePages) {
    OpenGame();
    ExpectFits("HUD");
    // Indexes into the controller's pages. Page 2, level complete, has its own test, as it is
    // reached by finishing a level.
    const std::pair<int, const char*> pages[] = {{1, "level failed"}, {4, "settings"}, {5, "pause"},
                                                 {6, "store"},       {7, "chest room"}};
    for (const auto& [page, name] : pages) {
        ShowGamePage(page);
        ExpectFits(name);
    }
    controller().ShowFishSelection();
    device.RunSeconds(2.5f);
    ExpectFits("vehicle selection");
}

// With every key spent the room shows its video offer and its way back at once.
TEST_P(PageLayout, ChestRoomAfterThreeChests) {
    OpenGame();
    ShowGamePage(content::ui::kChestRoomPage);
    auto& input = engine.System<engine::WidgetInput>();
    // Three different chests, one for each key.
    for (const char* chest : {"Chest 0", "Chest 4", "Chest 8"}) {
        device.Tap(input.ScreenCenterOf(*engine.Find(chest)));
        device.RunFrames(3);
    }
    device.RunSeconds(4.5f);
    // The layout check looks at what is on screen and would not notice a missing button, so both
    // are required first.
    ASSERT_TRUE(engine.Find("Keys video"));
    ASSERT_TRUE(engine.Find("Back"));
    ExpectFits("chest room with three chests open");
}

// A page that leaves is gone from the screen by the time the next one has come in: the
// level-complete page's stars and labels do not stand over the vehicle selection, nor a
// boss-level banner over the garage.
TEST_P(PageLayout, NothingOfTheLastPageStaysOverTheNext) {
    OpenGame();
    device.PressKey(static_cast<int>(engine::Key::L));
    // Gives the level's ending up to 900 frames, 15 s at 60 a second, to bring up page 2.
    device.RunUntil([&] { return controller().pages[2]->activeSelf(); }, 60 * 15);
    device.RunSeconds(6);
    // Put up by hand so that the banner and the level-complete page are both showing when the next
    // page is called.
    controller().bossIntro->SetActive(true);
    controller().ShowFishSelection();
    // Much shorter than the 2.5 s other tests wait, because the old page must be gone as soon as
    // the new one is in, not merely in the end.
    device.RunSeconds(0.6f);
    for (const auto& d : engine::GraphicsInDrawOrder(engine)) {
        const engine::SceneObject& o = d.graphic->object();
        const engine::SceneObject& banner = *controller().bossIntro;
        // Counts what belongs to page 2, the banner itself and what hangs below the banner. An
        // alpha up to 0.05 is accepted as no longer visible.
        const bool old = o.IsChildOf(*controller().pages[2]) || &o == &banner || o.IsChildOf(banner);
        EXPECT_FALSE(old && d.color.a > 0.05f) << o.name() << " is still drawn at alpha " << d.color.a;
    }
}

TEST_P(PageLayout, PopupsOverTheHud) {
    OpenGame();
    auto popups = engine.FindObjectsOfType<BaseGame::DailyBonusPopup>(true);
    // The popup is taken by index below, so exactly one must exist.
    ASSERT_EQ(popups.size(), 1u);
    popups[0]->Open();
    device.RunSeconds(1.5f);
    ExpectFits("daily bonus");
    // Each popup is closed and given time to go before the next opens, so it is measured over the
    // HUD alone. The rewarded video comes last and is left running.
    popups[0]->Close();
    device.RunSeconds(1.5f);

    controller().comingSoonPopup->SetActive(true);
    // Switched on directly instead of through Open(), and checked after two frames rather than 1.5
    // s.
    device.RunFrames(2);
    ExpectFits("coming soon");
    controller().comingSoonPopup->SetActive(false);

    AdManager::Instance()->Ratepopup->GetComponent<RatePopHandler>()->Open();
    device.RunSeconds(1.5f);
    ExpectFits("rate prompt");
    AdManager::Instance()->Ratepopup->GetComponent<RatePopHandler>()->Close();
    device.RunSeconds(1.5f);

    controller().bossIntro->SetActive(true);
    device.RunFrames(2);
    ExpectFits("boss level banner");
    controller().bossIntro->SetActive(false);

    ASSERT_TRUE(AdManager::Instance()->ShowRewarded());
    device.RunSeconds(1);
    ExpectFits("rewarded video");
}

TEST_P(PageLayout, ContinueOffer) {
    OpenGame();
    controller().Fail();
    device.RunSeconds(2.5f);
    ExpectFits("continue");
}

TEST_P(PageLayout, LevelComplete) {
    OpenGame();
    device.PressKey(static_cast<int>(engine::Key::L));
    // The drive, the page's entrance and its count-ups.
    device.RunUntil([&] { return controller().pages[2]->activeSelf(); }, 60 * 15);
    // The wait above also ends when its limit runs out; without this check the layout of some
    // other page could be measured as this one.
    ASSERT_TRUE(controller().pages[2]->activeSelf());
    device.RunSeconds(6);
    ExpectFits("level complete");
}

// Each of the four sizes runs without and with bands. The names become part of the test names,
// where GoogleTest accepts letters, digits and underscores, hence 9x19_5 for 9:19.5.
INSTANTIATE_TEST_SUITE_P(Shapes, PageLayout,
                         ::testing::Values(Shape{"Phone9x16", 360, 640, {}}, Shape{"Phone9x16Bands", 360, 640, kPhoneBands},
                                           Shape{"Phone9x19_5", 390, 844, {}},
                                           Shape{"Phone9x19_5Bands", 390, 844, kPhoneBands},
                                           Shape{"Phone9x20", 412, 915, {}}, Shape{"Phone9x20Bands", 412, 915, kPhoneBands},
                                           Shape{"Tablet3x4", 768, 1024, {}},
                                           Shape{"Tablet3x4Bands", 768, 1024, kTabletBands}),
                         [](const auto& param) { return param.param.name; });

}  // namespace
