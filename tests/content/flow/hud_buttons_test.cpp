// The in-game page's buttons, pressed the way a player presses them.
#include <gtest/gtest.h>

#include "game_flow_fixture.h"
#include "platform/ui/widget_layout.h"

namespace {

class HudButtons : public testing_support::GameFlowTest {};

// The vehicle button reaches above the bottom tenth of the screen, where a press on the board
// puts the button away; a press on the button itself is the button's, all the way to its edge.
TEST_F(HudButtons, TheVehicleButtonOpensTheGarageFromItsTopEdgeToo) {
    BootIntoGame();
    const engine::SceneObject& button = Shown("Vehicle");
    const engine::Rect rect = engine::LayoutOf(button)->rect;
    ASSERT_GT(rect.max.y, 0.1f * static_cast<float>(engine.screen().height)) << "the case this test is about";
    device.Tap({rect.center().x, rect.max.y - 4});
    device.RunSeconds(1);
    EXPECT_TRUE(PageUp(3)) << "the vehicle selection opens";
}

}  // namespace
