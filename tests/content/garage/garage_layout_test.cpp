#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "content/art/vehicle_art.h"
#include "garage/garage_scene.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_layout.h"

namespace {

// The lock badge and the level notice of a locked vehicle stand clear of every vehicle on
// show, at the window's default size.
class GarageLayoutTest : public testing_support::GarageSceneTest {
protected:
    // Where the display's mesh lands on the screen through the garage camera.
    engine::Rect OnScreen(const engine::SceneObject& display) const {
        const engine::Camera& camera = *garage().upgradeCamera->GetComponentInChildren<engine::Camera>();
        const float inf = std::numeric_limits<float>::infinity();
        engine::Rect box{{inf, inf}, {-inf, -inf}};
        for (engine::Vec3 v : display.GetComponent<engine::MeshRenderer>()->mesh->positions) {
            engine::Vec3 p = camera.WorldToScreenPoint(display.TransformPoint(v));
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
        return box;
    }
    engine::Rect Widget(const char* path) const { return engine::LayoutOf(Find(path))->rect; }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_F(GarageLayoutTest, TheLockAndTheLevelNoticeLeaveEveryLockedVehicleInSight) {
    engine.screen().width = 540;
    engine.screen().height = 960;
    Open();
    for (int vehicle = 1; vehicle < content::art::VehicleCount(); ++vehicle) {
        Show(vehicle);
        device.RunSeconds(0.6f);  // the drop-in
        ASSERT_TRUE(Shown("Unlock info")) << vehicle;
        const engine::Rect car = OnScreen(*garage().upgrades[static_cast<std::size_t>(vehicle)]);
        EXPECT_FALSE(Overlap(Widget("Unlock info"), car)) << vehicle;
        EXPECT_FALSE(Overlap(Widget("Lock"), car)) << vehicle;
    }
}

// The vehicle on show stands in the middle of the screen on its podium, turning, with its
// number and name and what it takes written under it; its neighbour stands aside.
TEST_F(GarageLayoutTest, TheVehicleOnShowTurnsInTheMiddleWithItsCaptionUnderIt) {
    engine.screen().width = 540;
    engine.screen().height = 960;
    Open();
    struct Case {
        int vehicle;
        const char* what;
    };
    for (const Case& c : {Case{0, "IN YOUR GARAGE"}, Case{2, "2500 COINS"}, Case{3, "AT LEVEL 30"}, Case{15, "FOR A VIDEO"}}) {
        Show(c.vehicle);
        device.RunSeconds(0.6f);  // the drop-in
        const engine::SceneObject& shown = *garage().upgrades[static_cast<std::size_t>(c.vehicle)];
        const engine::Rect car = OnScreen(shown);
        EXPECT_NEAR(car.center().x, 270, 20) << c.vehicle;
        const std::string text = Find("Vehicle caption").GetComponent<engine::Text>()->text;
        EXPECT_EQ(text.substr(0, text.find(' ')), std::to_string(c.vehicle + 1)) << text;
        EXPECT_NE(text.find(c.what), std::string::npos) << text;
        EXPECT_LT(Widget("Vehicle caption").max.y, car.min.y + 10) << "under the vehicle: " << c.vehicle;
        const engine::Quat before = shown.rotation();
        device.RunSeconds(0.5f);
        EXPECT_LT(engine::Dot(before * engine::Vec3::Forward(), shown.forward()), 0.99f) << "it turns";
        for (int other : DisplaysShown()) {
            if (other == c.vehicle) continue;
            EXPECT_FALSE(Overlap(OnScreen(*garage().upgrades[static_cast<std::size_t>(other)]), car)) << other;
        }
    }
}

}  // namespace
