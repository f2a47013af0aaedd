/*
 * Drives a simulated rewarded video from loading through showing to the reward and the close.
 * Load, Show and FinishShowing report nothing themselves; the callbacks run during later frames,
 * where the journal notes them with the frame number. A video must be initialised and loaded
 * before it can be shown, and showing uses it up. The frame step is 1/64 s and the video lasts 2
 * s, so a full showing takes 128 frames.
 */
#include "platform/sdk/local_rewarded_video.h"

#include <gtest/gtest.h>

#include "platform/device/headless/headless_device.h"
#include "platform/sdk/sdk_test_support.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class LocalRewardedVideoTest : public ::testing::Test {
protected:
    LocalRewardedVideoTest() {
        auto owned = std::make_unique<LocalRewardedVideo>(engine.time(), 2.0f, Reward{"coins", 50});
        video = owned.get();
        engine.System<Services>().SetRewardedVideo(std::move(owned));
        // The callbacks are given by position: loaded, load failure, opened, closed, reward.
        // Loaded, opened and closed take no arguments, so swapping them would mislabel the reports
        // without a compile error.
        video->SetCallbacks({
            [this] { journal.Note("loaded"); },
            [this](AdLoadError e, const std::string& m) {
                journal.Note("failed " + std::to_string(static_cast<int>(e)) + " " + m);
            },
            [this] { journal.Note("opened"); },
            [this] { journal.Note("closed"); },
            [this](const Reward& r) { journal.Note("reward " + r.type + " " + std::to_string(r.amount)); },
        });
    }
    void Frames(int n) { device.RunFrames(n); }

    Engine engine;
    // 1/64 is exact in binary, so the remaining time counts down without rounding and exact frame
    // numbers can be expected.
    HeadlessDevice device{engine, 1.0f / 64};
    LocalRewardedVideo* video = nullptr;
    testing_sdk::ReportJournal journal{engine};
};

TEST_F(LocalRewardedVideoTest, LoadShowRewardAndCloseArriveOnLaterFramesInOrder) {
    video->Initialize();
    video->Load("unit-1", {{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}});
    EXPECT_FALSE(video->IsLoaded());
    EXPECT_TRUE(journal.Take().empty()) << "nothing is reported from inside the call";
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"frame 1: loaded"}));
    EXPECT_TRUE(video->IsLoaded());

    video->Show();
    EXPECT_TRUE(video->isShowing());
    EXPECT_FALSE(video->IsLoaded()) << "a shown video is used up";
    EXPECT_FLOAT_EQ(video->remainingSeconds(), 2.0f);
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"frame 2: opened"}));
    // With the frame that reported the opening this makes 64 frames, or 1 s, so that first frame
    // counts towards the playing time.
    Frames(63);
    EXPECT_TRUE(video->isShowing());
    EXPECT_FLOAT_EQ(video->remainingSeconds(), 1.0f);
    // After 127 frames 1/64 s is left and nothing is reported; the 128th ends the video, in frame
    // 1 + 128 = 129.
    Frames(63);
    EXPECT_TRUE(journal.Take().empty());
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"frame 129: reward coins 50", "frame 129: closed"}));
    EXPECT_FALSE(video->isShowing());
    EXPECT_EQ(video->lastAdUnitId(), "unit-1");
    EXPECT_EQ(video->lastRequest().testDevices, (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
}

TEST_F(LocalRewardedVideoTest, VideoRunsOnUnscaledTimeWhileTheGameIsPaused) {
    engine.time().SetTimeScale(0);
    video->Initialize();
    video->Load("unit");
    Frames(1);
    video->Show();
    // Scaled time stands still, yet the end comes in frame 129 as before. The run goes on to frame
    // 130 to show that nothing follows.
    Frames(129);
    EXPECT_EQ(journal.Take(), (Lines{"frame 1: loaded", "frame 2: opened", "frame 129: reward coins 50",
                                     "frame 129: closed"}));
}

TEST_F(LocalRewardedVideoTest, FailedLoadsReportTheirCodeAndLeaveNothingToShow) {
    struct Case {
        bool initialize;
        std::optional<AdLoadError> failure;
        std::string report;
    };
    // The uninitialised case has to come first, as the rows share one video and the later ones
    // initialise it.
    const Case cases[] = {
        {false, std::nullopt, "failed 0 Not initialized"},
        {true, AdLoadError::NoFill, "failed 3 No fill"},
        {true, AdLoadError::Network, "failed 2 Network error"},
    };
    for (const Case& c : cases) {
        if (c.initialize) video->Initialize();
        if (c.failure) video->FailNextLoad(*c.failure);
        video->Load("unit");
        Frames(1);
        std::vector<std::string> lines = journal.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.report), std::string::npos) << lines[0];
        EXPECT_FALSE(video->IsLoaded());
        video->Show();
        // More than the 128 frames a showing needs, so a video started by mistake would be
        // noticed.
        Frames(200);
        EXPECT_TRUE(journal.Take().empty()) << "no video, no show";
    }
    video->Load("unit");
    Frames(1);
    EXPECT_TRUE(video->IsLoaded()) << "a failure is for one load only";
}

TEST_F(LocalRewardedVideoTest, FinishingAShowingVideoReportsItsRewardOnTheNextFrame) {
    video->Initialize();
    video->Load("unit");
    Frames(1);
    video->Show();
    // Sets the remaining time to zero but leaves the reports to the next frame, where opened still
    // comes before the reward and the close.
    video->FinishShowing();
    EXPECT_TRUE(video->isShowing());
    EXPECT_EQ(video->remainingSeconds(), 0.0f);
    Frames(1);
    EXPECT_EQ(journal.Take(),
              (Lines{"frame 1: loaded", "frame 2: opened", "frame 2: reward coins 50", "frame 2: closed"}));
}

TEST_F(LocalRewardedVideoTest, AVideoClosedEarlyReportsTheCloseWithoutTheReward) {
    video->Initialize();
    video->Load("unit");
    Frames(1);
    video->Show();
    Frames(30);
    // The video has played up to frame 31, so the close is reported in frame 32.
    video->CloseEarly();
    Frames(1);
    EXPECT_FALSE(video->isShowing());
    EXPECT_EQ(journal.Take(), (Lines{"frame 1: loaded", "frame 2: opened", "frame 32: closed"}));
    // The next showing pays again.
    video->Load("unit");
    Frames(1);
    video->Show();
    video->FinishShowing();
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"frame 33: loaded", "frame 34: opened", "frame 34: reward coins 50", "frame 34: closed"}));
}

TEST_F(LocalRewardedVideoTest, NextVideoLoadsWhileOneIsOnScreenAndCannotCoverIt) {
    video->Initialize();
    video->Load("unit");
    Frames(1);
    video->Show();
    video->Load("unit");
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"frame 1: loaded", "frame 2: loaded", "frame 2: opened"}));
    // Ignored while the first video is on screen, so the loaded one is not used up.
    video->Show();
    EXPECT_TRUE(video->IsLoaded()) << "the second waits until the first has closed";
    Frames(128);
    EXPECT_EQ(journal.Take(), (Lines{"frame 129: reward coins 50", "frame 129: closed"}));
    video->Show();
    EXPECT_TRUE(video->isShowing());
}

TEST_F(LocalRewardedVideoTest, ShowingFromTheRewardCallbackWaitsForTheClose) {
    video->Initialize();
    video->Load("unit");
    Frames(1);
    video->Show();
    video->Load("unit");
    bool showAttempted = false;
    RewardedVideoCallbacks callbacks;
    // The reward comes before the close, so the video still counts as showing here and Show does
    // nothing. The loaded one is kept, as the 1 in the journal shows.
    callbacks.earnedReward = [&](const Reward&) {
        video->Show();
        showAttempted = true;
    };
    callbacks.closed = [&] { journal.Note("closed, still loaded " + std::to_string(video->IsLoaded())); };
    // These replace the fixture's callbacks. Those left empty are skipped, so the second load and
    // the opening go unreported.
    video->SetCallbacks(callbacks);
    video->FinishShowing();
    Frames(1);
    EXPECT_TRUE(showAttempted);
    EXPECT_EQ(journal.Take(), (Lines{"frame 1: loaded", "frame 2: closed, still loaded 1"}));
    EXPECT_FALSE(video->isShowing());
}

TEST_F(LocalRewardedVideoTest, NewLoadSupersedesOneUnderWay) {
    video->Initialize();
    // The failure is taken by the first load and goes away with it; the second succeeds and gives
    // the one report.
    video->FailNextLoad(AdLoadError::NoFill);
    video->Load("first", {});
    video->Load("second", {});
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"frame 1: loaded"}));
    EXPECT_EQ(video->lastAdUnitId(), "second");
}

}  // namespace
}  // namespace engine
