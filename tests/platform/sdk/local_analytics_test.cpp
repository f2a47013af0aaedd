/*
 * Tests the local analytics service: its dependency check, which answers through a callback on a
 * later frame, and its list of logged events. The fixture installs the service into the engine, so
 * running frames delivers the answers, and the journal notes the frame in which they came.
 */
#include "platform/sdk/local_analytics.h"

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/sdk/sdk_test_support.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class LocalAnalyticsTest : public ::testing::Test {
protected:
    LocalAnalyticsTest() {
        auto owned = std::make_unique<LocalAnalytics>(engine.time());
        // The pointer is taken before the move, since Services owns the object from then on.
        analytics = owned.get();
        engine.System<Services>().SetAnalytics(std::move(owned));
    }

    // Declared before the journal, which keeps a reference to it.
    Engine engine;
    LocalAnalytics* analytics = nullptr;
    testing_sdk::ReportJournal journal{engine};
};

TEST_F(LocalAnalyticsTest, DependencyCheckCompletesOnALaterFrameNeverInsideTheCall) {
    analytics->CheckDependenciesAsync([&](bool available) { journal.Note(available ? "available" : "missing"); });
    EXPECT_TRUE(journal.Take().empty());
    engine.Frame(0.02f);
    EXPECT_EQ(journal.Take(), (Lines{"frame 1: available"}));
    engine.Frame(0.02f);
    EXPECT_TRUE(journal.Take().empty()) << "a check completes once";
}

// A behaviour that asks during its Update, as the game's analytics start does.
class AsksInUpdate final : public CopyableBehaviour<AsksInUpdate> {
public:
    std::function<void()> ask;
    void Update() override {
        // The function is taken out before it is called, so it runs in one Update although later
        // frames run Update too.
        if (ask) std::exchange(ask, nullptr)();
    }
};

TEST_F(LocalAnalyticsTest, CheckAskedDuringAFramesUpdateCompletesOnTheNextFrame) {
    auto& asker = engine.CreateObject("analytics start").AddComponent<AsksInUpdate>();
    // Asked in frame 1, answered in frame 2; the question asked from within that answer waits for
    // frame 3. The inner callbacks outlive this closure but reach the members through a copied
    // this pointer.
    asker.ask = [&] {
        analytics->CheckDependenciesAsync([&](bool) {
            journal.Note("done");
            analytics->CheckDependenciesAsync([&](bool) { journal.Note("asked again, done"); });
        });
    };
    engine.Frame(0.02f);
    EXPECT_TRUE(journal.Take().empty());
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    EXPECT_EQ(journal.Take(), (Lines{"frame 2: done", "frame 3: asked again, done"}));
}

TEST_F(LocalAnalyticsTest, EventsAreKeptInOrderOnlyWhileCollectionIsOn) {
    EXPECT_TRUE(analytics->collectionEnabled());
    analytics->LogEvent("level_start", {{"level", "3"}});
    // Events logged while collection is off are dropped, not held back until it is on again.
    analytics->SetCollectionEnabled(false);
    analytics->LogEvent("dropped", {});
    analytics->SetCollectionEnabled(true);
    analytics->LogEvent("level_end", {{"level", "3"}, {"stars", "2"}});
    ASSERT_EQ(analytics->events().size(), 2u);
    EXPECT_EQ(analytics->events()[0].name, "level_start");
    EXPECT_EQ(analytics->events()[1].name, "level_end");
    EXPECT_EQ(analytics->events()[1].parameters, (EventParameters{{"level", "3"}, {"stars", "2"}}));
}

}  // namespace
}  // namespace engine
