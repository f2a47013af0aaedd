// The daily-bonus button's picture as the first level shows it: its pulse and the page's
// entrance tween the same picture, and neither may cut the other short.
#include <gtest/gtest.h>

#include "game_flow_fixture.h"
#include "platform/ui/image.h"

namespace {

class DailyGiftIconTest : public testing_support::GameFlowTest {};

TEST_F(DailyGiftIconTest, ThePulsingPictureFadesInWithItsPage) {
    BootIntoGame();
    device.RunSeconds(3);
    const auto& icon = Shown("Daily bonus").child(0);
    ASSERT_EQ(icon.name(), "Icon");
    EXPECT_FLOAT_EQ(icon.GetComponent<engine::Image>()->color.a, 1.0f);
    const float first = icon.localScale().x;
    device.RunSeconds(0.5f);
    EXPECT_NE(icon.localScale().x, first) << "a fresh save has a claim due: the picture pulses";
}

}  // namespace
