/*
 * Plays the coin fly-in rows on a headless engine and checks where the copied coins start and when
 * they pop up, leave, arrive, fade, clink and vanish. The fixture builds a canvas with one
 * inactive template coin. Each test makes a row from it, hands the row to PlayCoinFlyIn and keeps
 * the references it returns to the copies. Time moves only when a test runs the headless device,
 * so a test plays first, steps the clock and then reads the copies. Tests that need sound build
 * the sound rig before they play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "economy/coin_fly_in.h"
#include "platform/audio/audio_source.h"
#include "platform/device/headless/headless_device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widget_layout.h"
#include "services/sound_manager.h"
#include "support/sound_rig.h"

namespace {

// A canvas at its reference size: a coin template in a corner panel, a spawn point near the
// middle and a coin counter at the top right.
class CoinFlyInTest : public ::testing::Test {
protected:
    // The pointers set here are borrowed from the engine, which creates the objects. Panel is the
    // template's parent, and the first test expects the copies to land there too.
    CoinFlyInTest() {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
        auto& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        panel = &Widget("Panel", canvas, {0, 0}, {200, 150});
        coin = &Widget("Coin", *panel, {0.5f, 0.5f}, {0, 0});
        // A scale of 2 differs from the 0 that coins start at and from the 30 of the video row, so
        // a scale taken from the wrong source shows.
        coin->SetLocalScale({2, 2, 2});
        coin->AddComponent<engine::Image>();
        coin->AddComponent<engine::AudioSource>().clip = testing_support::MakeClip("clink", 0.05f);
        // The template stays hidden, so a visible copy proves that the play switched the copy on
        // by itself.
        coin->SetActive(false);
        spawn = &Widget("Spawn", canvas, {0.5f, 0.5f}, {-100, 300});
        counter = &Widget("Counter", canvas, {1, 1}, {-120, -80});
    }
    // Both anchors get the same point, so the widget hangs from one spot of its parent and does
    // not stretch with it.
    engine::SceneObject& Widget(const char* name, engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset) {
        auto& w = engine.CreateObject(name, &parent);
        auto& r = w.AddComponent<engine::RectTransform>();
        r.anchorMin = r.anchorMax = anchor;
        w.SetLocalPosition({offset.x, offset.y, 0});
        return w;
    }
    // The result is dereferenced unchecked, so the widget must be alive and have a pivot that can
    // be placed on the screen.
    static engine::Vec2 Pivot(const engine::SceneObject& w) { return *engine::PivotOnScreen(w); }
    // A reference to a destroyed coin tests false while the vector keeps its size, so this count
    // falls from 10 to 0 as coins vanish.
    static int Alive(const std::vector<engine::Ref<engine::SceneObject>>& coins) {
        int n = 0;
        for (auto& c : coins) n += c ? 1 : 0;
        return n;
    }

    engine::Engine engine;
    // Declared after the engine because it is built from it. Members are destroyed in reverse
    // order, so the device also goes first.
    engine::HeadlessDevice device{engine};
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* coin = nullptr;
    engine::SceneObject* spawn = nullptr;
    engine::SceneObject* counter = nullptr;
};

TEST_F(CoinFlyInTest, TenCoinsPopUpAroundTheSpawnPointFlyToTheCounterAndFade) {
    auto coins = PlayCoinFlyIn(CoinFlyInRow::NotificationCoins(*coin, *spawn, *counter));
    ASSERT_EQ(coins.size(), 10u);
    EXPECT_FALSE(coin->activeSelf());
    for (auto& c : coins) {
        EXPECT_TRUE(c->activeSelf());
        EXPECT_EQ(c->parent(), panel);
        // The radius is 200; the extra 0.001 only absorbs rounding.
        EXPECT_LE((Pivot(*c) - Pivot(*spawn)).Length(), 200.001f);
        EXPECT_EQ(c->localScale(), (engine::Vec3{0, 0, 0}));
    }
    // The earliest departure in this row is at 0.4 + 0.5 = 0.9 s, so at 0.65 s the pop-up is over
    // while every coin still waits, fully opaque.
    device.RunSeconds(0.65f);
    for (auto& c : coins) {
        EXPECT_EQ(c->localScale(), (engine::Vec3{2, 2, 2}));
        EXPECT_FLOAT_EQ(c->GetComponent<engine::Image>()->alpha(), 1);
    }
    // The last coin sets off at most 0.8 + 0.5 s after the start.
    device.RunSeconds(1.7f);
    // The clock stands at 0.65 + 1.7 = 2.35 s. The last coin leaves by 1.3 s and flies for one
    // second, so it has landed by 2.3 s.
    for (auto& c : coins) EXPECT_LT((Pivot(*c) - Pivot(*counter)).Length(), 0.01f);
    // This reaches 2.55 s, when the fade is over but the row's 3 s lifetime is not, so the coins
    // can still be read.
    device.RunSeconds(0.2f);
    for (auto& c : coins) EXPECT_FLOAT_EQ(c->GetComponent<engine::Image>()->alpha(), 0);
    EXPECT_FALSE(coin->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(CoinFlyInTest, TheCoinsSpreadOverTheWholeCircle) {
    auto coins = PlayCoinFlyIn(CoinFlyInRow::NotificationCoins(*coin, *spawn, *counter));
    // Both extremes start at 0, so coins spread over only one half of the circle would leave one
    // of them at 0 and fail its check below.
    float left = 0, right = 0;
    for (auto& c : coins) {
        float dx = Pivot(*c).x - Pivot(*spawn).x;
        left = std::min(left, dx);
        right = std::max(right, dx);
    }
    EXPECT_LT(left, -20);
    EXPECT_GT(right, 20);
}

TEST_F(CoinFlyInTest, TheVideoRowSetsEachCoinsScale) {
    auto coins = PlayCoinFlyIn(CoinFlyInRow::VideoCoins(*coin, *spawn, *counter));
    device.RunSeconds(0.65f);
    // The template's own scale is 2, so 30 can only come from the row.
    for (auto& c : coins) EXPECT_EQ(c->localScale(), (engine::Vec3{30, 30, 30}));
}

TEST_F(CoinFlyInTest, WithSoundTheChestCoinsClinkFromOnePointTwoSecondsEveryTwelfthOfASecondAndAHalf) {
    // The rig comes before the play because the delays are read straight after it, before any
    // frame has run.
    testing_support::BuildSoundRig(engine);
    auto coins = PlayCoinFlyIn(CoinFlyInRow::ChestCoins(*coin, *spawn, *counter));
    for (std::size_t k = 0; k < coins.size(); ++k)
        EXPECT_NEAR(coins[k]->GetComponent<engine::AudioSource>()->delayLeft(), 1.2f + 0.12f * static_cast<float>(k),
                    1e-4f)
            << k;
    // At 1.25 s the first coin's delay of 1.2 s is used up, while the second, due at 1.32 s, still
    // has about 0.07 s to wait.
    device.RunSeconds(1.25f);
    EXPECT_FLOAT_EQ(coins[0]->GetComponent<engine::AudioSource>()->delayLeft(), 0);
    EXPECT_GT(coins[1]->GetComponent<engine::AudioSource>()->delayLeft(), 0);
}

TEST_F(CoinFlyInTest, WithSoundMutedNoCoinClinks) {
    testing_support::BuildSoundRig(engine).DisableSounds();
    auto coins = PlayCoinFlyIn(CoinFlyInRow::ChestCoins(*coin, *spawn, *counter));
    for (auto& c : coins) EXPECT_FALSE(c->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(CoinFlyInTest, OnlyTheChestRowClinks) {
    for (auto row : {CoinFlyInRow::VideoCoins(*coin, *spawn, *counter),
                     CoinFlyInRow::NotificationCoins(*coin, *spawn, *counter),
                     CoinFlyInRow::GarageCoins(*coin, *counter)})
        for (auto& c : PlayCoinFlyIn(row)) EXPECT_FALSE(c->GetComponent<engine::AudioSource>()->isPlaying());
}

// One row with its timing, in seconds from the start of the play. The row is a function because
// the cases are built before any fixture exists; the test calls it with the fixture's own objects.
struct LifetimeCase {
    const char* name;
    std::function<CoinFlyInRow(engine::SceneObject& coin, engine::SceneObject& spawn, engine::SceneObject& counter)> row;
    float lifetime;
    float fadeDelay;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures, where
// it would otherwise dump the raw bytes of the struct.
void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

class CoinLifetimeTest : public CoinFlyInTest, public ::testing::WithParamInterface<LifetimeCase> {};

// The steps add up to the lifetime. For the video row, with fade at 1 s and lifetime 3 s, the
// checks fall at 0.95 s (opaque), 1.25 s (fading), 2.9 s (all ten alive) and 3.0 s (all gone). A
// new case needs a lifetime more than 0.35 s beyond its fade delay, or the third step would not be
// positive.
TEST_P(CoinLifetimeTest, CoinsFadeAfterTheirRowsDelayAndAreGoneAfterItsLifetime) {
    const LifetimeCase& c = GetParam();
    auto coins = PlayCoinFlyIn(c.row(*coin, *spawn, *counter));
    device.RunSeconds(c.fadeDelay - 0.05f);
    EXPECT_FLOAT_EQ(coins[3]->GetComponent<engine::Image>()->alpha(), 1);
    device.RunSeconds(0.3f);
    EXPECT_LT(coins[3]->GetComponent<engine::Image>()->alpha(), 1);
    device.RunSeconds(c.lifetime - c.fadeDelay - 0.35f);
    EXPECT_EQ(Alive(coins), 10);
    device.RunSeconds(0.1f);
    EXPECT_EQ(Alive(coins), 0);
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->activeSelf());
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only characters that GoogleTest allows there. The garage row ignores the spawn point
// because it starts at the template.
INSTANTIATE_TEST_SUITE_P(
    Rows, CoinLifetimeTest,
    ::testing::Values(LifetimeCase{"Video", [](auto& c, auto& s, auto& d) { return CoinFlyInRow::VideoCoins(c, s, d); }, 3, 1},
                      LifetimeCase{"Notification",
                                   [](auto& c, auto& s, auto& d) { return CoinFlyInRow::NotificationCoins(c, s, d); }, 3,
                                   1.5f},
                      LifetimeCase{"Chest", [](auto& c, auto& s, auto& d) { return CoinFlyInRow::ChestCoins(c, s, d); },
                                   2.5f, 1},
                      LifetimeCase{"Garage", [](auto& c, auto&, auto& d) { return CoinFlyInRow::GarageCoins(c, d); }, 2.5f,
                                   1}),
    [](const auto& param) { return std::string(param.param.name); });

// The extra delay is added to each coin's own wait of 0.4 to 0.8 s. With 0.5 a coin leaves between
// 0.9 and 1.3 s, with 0.1 between 0.5 and 0.9 s.
struct FlightCase {
    const char* name;
    std::function<CoinFlyInRow(engine::SceneObject& coin, engine::SceneObject& spawn, engine::SceneObject& counter)> row;
    float extraMoveDelay;
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class CoinFlightTest : public CoinFlyInTest, public ::testing::WithParamInterface<FlightCase> {};

// Each coin waits 0.4 to 0.8 s plus its row's delay, then flies to the counter in one second on
// an in-back ease: it first draws back, away from the counter, then goes there.
TEST_P(CoinFlightTest, CoinsSetOffAfterTheirRowsDelayAndDrawBackBeforeFlying) {
    const FlightCase& c = GetParam();
    auto coins = PlayCoinFlyIn(c.row(*coin, *spawn, *counter));
    // One frame is both the sampling step and the unit of tolerance, since a change is only seen
    // at the end of the frame in which it happens.
    const float frame = device.frameTime();
    std::vector<engine::Vec2> start;
    // A time of -1 means not seen yet, so only the first matching frame is recorded. A coin that
    // never leaves keeps -1 and fails the lower bound further down.
    std::vector<float> setOff(coins.size(), -1), arrived(coins.size(), -1), farthest(coins.size(), 0);
    device.RunSeconds(0.3f);  // the pop-up scale is done long before the first coin leaves
    // Taken at 0.3 s, before the earliest departure of any row at 0.5 s, so these are resting
    // positions.
    for (auto& flying : coins) start.push_back(Pivot(*flying));
    // The loop ends at 2.3 s, the latest landing of the slowest rows: 0.8 + 0.5 + 1.
    for (float t = 0.3f; t < 2.3f; t += frame) {
        device.RunFrames(1);
        const float now = t + frame;
        for (std::size_t k = 0; k < coins.size(); ++k) {
            // Pivot needs a live widget, so a coin that has been destroyed is passed over.
            if (!coins[k]) continue;
            const engine::Vec2 at = Pivot(*coins[k]);
            // Positive while the coin is farther from the counter than it was at rest: 512 away
            // now against 500 at rest gives 12.
            const float away = (at - Pivot(*counter)).Length() - (start[k] - Pivot(*counter)).Length();
            if (setOff[k] < 0 && (at - start[k]).Length() > 0.001f) setOff[k] = now;
            farthest[k] = std::max(farthest[k], away);
            if (arrived[k] < 0 && (at - Pivot(*counter)).Length() < 0.01f) arrived[k] = now;
        }
    }
    for (std::size_t k = 0; k < coins.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(setOff[k], 0.4f + c.extraMoveDelay);
        // Up to two frames late is accepted, since the first movement of the ease is tiny and is
        // seen only at a frame's end.
        EXPECT_LE(setOff[k], 0.8f + c.extraMoveDelay + 2 * frame);
        EXPECT_GT(farthest[k], 1.0f) << "an in-back flight first moves away from the counter";
        EXPECT_NEAR(arrived[k] - setOff[k], 1.0f, 2 * frame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CoinFlightTest,
    ::testing::Values(FlightCase{"Video", [](auto& c, auto& s, auto& d) { return CoinFlyInRow::VideoCoins(c, s, d); }, 0.5f},
                      FlightCase{"Notification",
                                 [](auto& c, auto& s, auto& d) { return CoinFlyInRow::NotificationCoins(c, s, d); }, 0.5f},
                      FlightCase{"Chest", [](auto& c, auto& s, auto& d) { return CoinFlyInRow::ChestCoins(c, s, d); }, 0.1f},
                      FlightCase{"Garage", [](auto& c, auto&, auto& d) { return CoinFlyInRow::GarageCoins(c, d); }, 0.1f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CoinFlyInTest, GarageCoinsStartAroundTheTemplateItself) {
    auto coins = PlayCoinFlyIn(CoinFlyInRow::GarageCoins(*coin, *counter));
    // The template and the spawn point lie at different places, so coins placed around the spawn
    // point would miss this radius of 5.
    for (auto& c : coins) EXPECT_LE((Pivot(*c) - Pivot(*coin)).Length(), 5.001f);
}

}  // namespace
