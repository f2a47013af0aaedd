/*
 * Checks the coin grant for a watched video on a headless device. A grant is in the wallet at
 * once, while DelayedPayment holds the same amount back from the counter until the flying coins
 * land two seconds later. The tests read both sides, so a grant that is lost, paid late or paid
 * twice shows.
 */
#include <gtest/gtest.h>

#include "economy/delayed_payment.h"
#include "economy/store_manager.h"
#include "economy/watch_video_coins.h"
#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

// An offer on a canvas: a coin template, a spawn point and a counter.
class VideoCoinsTest : public ::testing::Test {
protected:
    VideoCoinsTest() {
        auto& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        layer = &Widget("Coins", canvas);
        auto& coin = Widget("Coin", *layer);
        coin.AddComponent<engine::Image>();
        coin.SetActive(false);
        auto& offer = engine.CreateObject("Offer");
        coins = &offer.AddComponent<WatchVideoCoins>();
        coins->coinRef = engine::Ref<engine::SceneObject>(&coin);
        coins->genPoint = engine::Ref<engine::SceneObject>(&Widget("Spawn", canvas));
        coins->destinPoint = engine::Ref<engine::SceneObject>(&Widget("Counter", canvas));
        device.RunFrames(1);
    }
    engine::SceneObject& Widget(const char* name, engine::SceneObject& parent) {
        auto& w = engine.CreateObject(name, &parent);
        w.AddComponent<engine::RectTransform>();
        return w;
    }
    // The flying coins join the template's layer, so the template itself is taken off the count.
    int FlyingCoins() const { return static_cast<int>(layer->childCount()) - 1; }

    engine::Engine engine;
    engine::HeadlessDevice device{engine, 0.05f};
    engine::SceneObject* layer = nullptr;
    WatchVideoCoins* coins = nullptr;
};

TEST_F(VideoCoinsTest, TheVideoRewardPaysAtOnceAndFliesTenCoinsThatTheCounterShowsTwoSecondsLater) {
    EXPECT_EQ(WatchVideoCoins::Instance.get(), coins);
    coins->CoinsToAdd = 1000;
    coins->CollectCoinAnimation();
    EXPECT_EQ(FlyingCoins(), 10);
    EXPECT_EQ(StoreManager::GetCoins(), 1000);
    device.RunSeconds(1.9f);
    EXPECT_EQ(DelayedPayment::OnTheirWay(), 1000);
    device.RunSeconds(0.1f);
    EXPECT_EQ(DelayedPayment::OnTheirWay(), 0);
    device.RunSeconds(5);
    EXPECT_EQ(StoreManager::GetCoins(), 1000);
}

TEST_F(VideoCoinsTest, TheVideoFreeGrantAlwaysPaysAThousand) {
    // The 250 is there to be ignored: this grant pays its own fixed 1000.
    coins->CoinsToAdd = 250;
    coins->NotifCoinAnimation();
    EXPECT_EQ(FlyingCoins(), 10);
    device.RunSeconds(2);
    EXPECT_EQ(StoreManager::GetCoins(), 1000);
}

TEST_F(VideoCoinsTest, GrantsStillOnTheirWayAreInTheWalletWhenTheOfferGoesAway) {
    coins->CoinsToAdd = 300;
    coins->CollectCoinAnimation();
    device.RunSeconds(1);
    coins->NotifCoinAnimation();
    coins->CollectCoinAnimation();
    device.RunSeconds(1.5f);
    // At 2.5 s the first 300 has landed; the 1000 and 300 granted at 1 s are still in flight.
    EXPECT_EQ(DelayedPayment::OnTheirWay(), 1300);
    // Destroying the offer in mid-flight must neither drop nor repeat a grant: 300 + 1000 + 300 =
    // 1600 stays in the wallet, and the amount on its way still runs down to zero. The pointer
    // coins may not be used after this.
    engine.DestroyImmediate(coins->object());
    EXPECT_EQ(StoreManager::GetCoins(), 1600);
    device.RunSeconds(3);
    EXPECT_EQ(StoreManager::GetCoins(), 1600);
    EXPECT_EQ(DelayedPayment::OnTheirWay(), 0);
}

}  // namespace
