#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "content/art/vehicle_art.h"
#include "garage/garage_scene.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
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

}  // namespace
