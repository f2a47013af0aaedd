/*
 * Loads the game scene with 0, 2 and 3 stored keys and compares the colours of the three key slots
 * on the HUD with the count.
 */
#include <gtest/gtest.h>

#include "economy/game_enums.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/image.h"
#include "scenes/played_scene.h"

namespace {

class HudKeysTest : public testing_support::PlayedSceneTest {
protected:
    engine::Color SlotColour(std::size_t i) const { return handler().keys.at(i)->GetComponent<engine::Image>()->color; }
};

TEST_F(HudKeysTest, StoredKeysLightTheirSlotsAndEmptySlotsKeepTheDefaultColour) {
    for (int stored : {0, 2, 3}) {
        // The count is stored before the load, so the new scene reads it while starting.
        engine::CurrentPrefs().SetInt(GameEnums::keysCollected, stored);
        Load(1);
        device.RunSeconds(2);
        ASSERT_EQ(handler().keys.size(), 3u);
        // If the default were white, lit and empty slots would look the same and the loop below
        // would prove nothing. With 2 keys stored, slots 0 and 1 are white and slot 2 keeps the
        // default.
        EXPECT_NE(handler().keysDefaultColor, engine::Color::White());
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(SlotColour(i), static_cast<int>(i) < stored ? engine::Color::White() : handler().keysDefaultColor)
                << stored << " keys, slot " << i;
    }
}

}  // namespace
