/*
 * Checks that an opened store page makes one of its item tiles pulse after two seconds. Activating
 * the page starts the wait; when it ends, StorePageHandler puts a ScaleTween on one tile from its
 * items. Opening the page again removes the old pulse and starts the wait anew. The tests switch
 * the page on and off, step the headless device and count the tweens.
 */
#include <gtest/gtest.h>

#include "economy/store_page_handler.h"
#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "puzzle/scale_tween.h"

namespace {

// A hidden store page with three item tiles.
class StorePageTest : public ::testing::Test {
protected:
    StorePageTest() {
        for (int i = 0; i < 3; ++i) {
            tiles.push_back(&engine.CreateObject("Item " + std::to_string(i), &page));
            handler.items.emplace_back(tiles.back());
        }
    }
    // Counts tweens and not tiles, so two pulses stacked on one tile give 2 and fail a check for
    // one.
    int Pulsing() const {
        int n = 0;
        for (auto* t : tiles) n += static_cast<int>(t->GetComponents<ScaleTween>().size());
        return n;
    }
    engine::SceneObject* PulsingTile() const {
        for (auto* t : tiles)
            if (t->GetComponent<ScaleTween>()) return t;
        return nullptr;
    }
    // No frame runs between the two switches, so the handler must tidy up from the switching
    // alone.
    void Reopen() {
        page.SetActive(false);
        page.SetActive(true);
    }

    engine::Engine engine;
    engine::HeadlessDevice device{engine, 0.05f};
    // The page starts hidden, so the wait does not begin until a test opens it. Member order
    // matters here: the engine, then the page, then the handler on it.
    engine::SceneObject& page = engine.CreateObject("Store", nullptr, false);
    StorePageHandler& handler = page.AddComponent<StorePageHandler>();
    std::vector<engine::SceneObject*> tiles;
};

TEST_F(StorePageTest, TwoSecondsAfterOpeningOneTilePulses) {
    EXPECT_EQ(StorePageHandler::Instance(), &handler);
    page.SetActive(true);
    device.RunSeconds(1.9f);
    EXPECT_EQ(Pulsing(), 0);
    // This brings the clock to 2.05 s, just past the two-second wait.
    device.RunSeconds(0.15f);
    ASSERT_EQ(Pulsing(), 1);
    device.RunSeconds(1);
    EXPECT_NEAR(PulsingTile()->localScale().x, 1.2f, 1e-3f);
}

TEST_F(StorePageTest, AReopeningClearsThePulseAndLeavesExactlyOne) {
    page.SetActive(true);
    device.RunSeconds(2.5f);
    engine::SceneObject* first = PulsingTile();
    ASSERT_NE(first, nullptr);
    Reopen();
    EXPECT_EQ(Pulsing(), 0);
    EXPECT_EQ(first->localScale(), (engine::Vec3{1, 1, 1}));
    // Time must pass before the second look, because a tween still running on the old tile would
    // change its scale again.
    device.RunSeconds(0.5f);
    EXPECT_EQ(first->localScale(), (engine::Vec3{1, 1, 1}));
    device.RunSeconds(2);
    EXPECT_EQ(Pulsing(), 1);
}

TEST_F(StorePageTest, AReopeningWithinTheDelayStillGivesOnePulse) {
    page.SetActive(true);
    device.RunSeconds(1);
    Reopen();
    // The first opening's choice would have come now.
    device.RunSeconds(1.5f);
    // The clock is 2.5 s past the first opening but only 1.5 s past the second, so a wait left
    // over from the first would show here.
    EXPECT_EQ(Pulsing(), 0);
    device.RunSeconds(5);
    EXPECT_EQ(Pulsing(), 1);
}

TEST_F(StorePageTest, APageWithoutTilesChoosesNothing) {
    // With no tiles the choice has nothing to pick from, and the page must get through it.
    handler.items.clear();
    page.SetActive(true);
    device.RunSeconds(3);
    EXPECT_EQ(Pulsing(), 0);
}

}  // namespace
