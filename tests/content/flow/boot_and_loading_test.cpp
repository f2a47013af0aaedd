#include <gtest/gtest.h>

#include <algorithm>

#include "flow/launch_game.h"
#include "game_flow_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ad_manager.h"

namespace {

using testing_support::GameFlowTest;
using BootAndLoadingTest = GameFlowTest;

TEST_F(BootAndLoadingTest, ColdStartGoesFromTheBootSceneToTheMenuAndItsStartButtonIntoTheGame) {
    Boot();
    EXPECT_EQ(loads, (std::vector<std::string>{"Boot", "Menu"})) << "no loading scene on the way";
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->object().survivesSceneLoads());
    EXPECT_FALSE(ads->Loadingpopup->activeSelf());
    EXPECT_FALSE(ads->Miniad->activeSelf());
    EXPECT_TRUE(video->IsLoaded()) << "the service asked for a video when it started";
    EXPECT_EQ(video->lastRequest().testDevices, (std::vector<std::string>{"SIMULATOR", ads->testDeviceId}));
    device.RunSeconds(1.5f);
    ClickNamed("Start");
    RunUntilScene("GameScene 1");
    EXPECT_EQ(loads.back(), "GameScene 1");
    EXPECT_EQ(AdManager::Instance(), ads);
}

// A player's way back into the boot scene builds a second ad service: it goes, and the first
// keeps its video and its turn of mini-ad buttons.
TEST_F(BootAndLoadingTest, ASecondAdServiceDestroysItselfAndTheFirstKeepsItsState) {
    Boot();
    AdManager* ads = AdManager::Instance();
    ads->Hideminiad();
    engine.scenes().LoadNow(0);
    device.RunFrames(3);
    EXPECT_EQ(engine.FindObjectsOfType<AdManager>(true).size(), 1u);
    EXPECT_EQ(AdManager::Instance(), ads);
    EXPECT_EQ(ads->adnum, 2);
    EXPECT_TRUE(video->IsLoaded());
}

struct LoadingCase {
    float speed;
    float timeScale;
    float seconds;
};

class LoadingTimes : public GameFlowTest, public ::testing::WithParamInterface<LoadingCase> {};

// The bar fills at `speed` per second of real time; a load asked for from a paused page still
// ends, and a speed that could never fill the bar counts as one.
TEST_P(LoadingTimes, TheLoadingSceneCountsUpAndLoadsItsTargetInTime) {
    const LoadingCase c = GetParam();
    Boot();
    LaunchGame::sceneToLoad = "GameScene 1";
    LaunchGame::speed = c.speed;
    engine.time().SetTimeScale(c.timeScale);
    engine.scenes().Load("LoadingScene");
    RunUntilScene("LoadingScene");
    auto* launch = engine.FindObjectOfType<LaunchGame>();
    ASSERT_NE(launch, nullptr);
    std::vector<int> shown;
    int frames = 0;
    while (engine.scenes().activeName() == "LoadingScene" && frames < 600) {
        std::string label = launch->loadingProgressTxt->text;
        ASSERT_EQ(label.rfind("LOADING ", 0), 0u) << label;
        shown.push_back(std::stoi(label.substr(8)));
        EXPECT_FLOAT_EQ(launch->progressImg->fillAmount(), std::min(launch->progress, 1.0f));
        device.RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(engine.scenes().activeName(), "GameScene 1");
    EXPECT_NEAR(frames * device.frameTime(), c.seconds, 0.1f);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LE(shown.front(), 5);
    EXPECT_GE(shown.back(), 97);
}

INSTANTIATE_TEST_SUITE_P(Speeds, LoadingTimes,
                         ::testing::Values(LoadingCase{0.3f, 1, 3.33f}, LoadingCase{0.6f, 1, 1.67f},
                                           LoadingCase{0.6f, 0, 1.67f}, LoadingCase{0, 1, 1.0f}));

// A scene change through the page controller sets the speed for the rest of the run.
TEST_F(BootAndLoadingTest, ASceneChangeThroughTheControllerMakesLaterLoadsFaster) {
    BootIntoGame();
    controller().PauseGame();
    device.RunFrames(2);
    controller().LoadANewScene("Menu");
    RunUntilScene("LoadingScene");
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    RunUntilScene("Menu", 200);
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
    EXPECT_FLOAT_EQ(LaunchGame::speed, 0.6f);
}

// The menu's overlay is kept alive through loads, but a menu loaded again does not add another.
TEST_F(BootAndLoadingTest, TheKeptLoadingOverlayIsNotGatheredOncePerMenuLoad) {
    Boot();
    for (int i = 0; i < 3; ++i) {
        engine.scenes().Load("Menu");
        device.RunFrames(3);
    }
    int overlays = 0;
    for (auto& root : engine.roots())
        if (root->name() == "LoadingPage") ++overlays;
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(engine.Find("LoadingPage")->FindChild("Progress")->GetComponent<engine::Text>()->text, "");
}

}  // namespace
