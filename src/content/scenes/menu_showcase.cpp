/*
 * Builds a three-by-three board with a road through its middle column and a vehicle that LoopDrive
 * carries along it. Positions are worked out from the tile spacing around the world origin, which
 * is what makes the border, cells, approach roads, gate and drive line up. The theme number picks
 * the sky, land and ground blocks, and the vehicle number picks the car's mesh.
 */
#include "content/scenes/menu_showcase.h"

#include <memory>
#include <string>

#include "content/art/block_art.h"
#include "content/art/gate_art.h"
#include "content/art/scenery_art.h"
#include "content/art/vehicle_art.h"
#include "content/layout.h"
#include "platform/anim/light.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "puzzle/loop_drive.h"

namespace content {
namespace {

constexpr const char* kGrounds[] = {"ground_grass", "ground_sand", "ground_snow"};
constexpr int kCells = 3;
// The gate's arm stands lifted, the way open.
constexpr float kArmLifted = 75;
// The road runs up the screen (+z) through the middle column, and on beyond the board.
constexpr float kRoadReach = 6;
constexpr float kDriveSeconds = 5;

engine::SceneObject& Mesh(engine::Engine& engine, const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                          engine::Vec3 at, float turnY = 0) {
    auto& o = engine.CreateObject(name);
    o.SetPosition(at);
    o.SetEulerAngles({0, turnY, 0});
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::make_shared<engine::Material>();
    return o;
}

}  // namespace

void BuildMenuShowcase(engine::Engine& engine, int theme, int vehicle) {
    const float s = layout::kTileSpace;
    auto& eye = engine.CreateObject("Main Camera");
    // As in the game, a little further off and aimed below the board, so the board stands in
    // the upper half between the title and the buttons.
    eye.SetEulerAngles({55, 0, 0});
    const engine::Vec3 aim{0, 0, -2.6f};
    // Backs 13.5 away from the aim against the view direction, so the angles must be set first. At
    // 55 degrees the eye ends up about 11.1 high and at z = -10.3, with the aim point in the
    // middle of the view.
    eye.SetPosition(aim - eye.forward() * 13.5f);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.background = art::SkyColor(theme);
    auto& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>().type = engine::Light::Type::Directional;

    const auto& land = art::ThemeLand(theme);
    auto& ground = Mesh(engine, "Theme land", land.ground, {0, art::kLandLevel, 0});
    for (const auto& patch : land.scenery) {
        auto& scenery = engine.CreateObject("Scenery", &ground);
        auto& r = scenery.AddComponent<engine::MeshRenderer>();
        r.mesh = patch;
        r.material = std::make_shared<engine::Material>();
    }
    const engine::Vec3 origin = layout::BoardOrigin(kCells);
    Mesh(engine, "Border", art::BorderMesh(kCells, s), origin);
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column) {
            // Cell 0 is the far left one: columns go towards +x and rows towards the viewer, so
            // row 2, column 1 lies at origin + (s, 0, -2s).
            const engine::Vec3 at = origin + engine::Vec3{s * static_cast<float>(column), 0, -s * static_cast<float>(row)};
            if (column == 1)
                Mesh(engine, "Road", art::BlockMesh("road_straight"), at);
            else
                Mesh(engine, "Ground", art::BlockMesh(kGrounds[theme % 3]), at);
        }
    // The road on beyond the board at both ends.
    for (float z : {-(s * 1.5f + kRoadReach / 2), s * 1.5f + kRoadReach / 2})
        Mesh(engine, "Approach", art::RoadStripMesh(kRoadReach), {0, 0, z});

    // Three tiles centred on the origin reach 1.5 tiles each way, so this is the board's far edge,
    // where the road leaves it.
    auto& gate = Mesh(engine, "Gate", art::GatePostsMesh(), {0, 0, s * 1.5f});
    auto& arm = engine.CreateObject("Arm", &gate);
    // Placing the arm at the pivot makes the turn below swing it about that point and not about
    // the gate's own origin.
    arm.SetLocalPosition(art::GateArmPivot());
    arm.SetLocalEulerAngles({0, 0, kArmLifted});
    auto& armMesh = arm.AddComponent<engine::MeshRenderer>();
    armMesh.mesh = art::GateArmMesh();
    armMesh.material = std::make_shared<engine::Material>();

    auto& car = Mesh(engine, "Showcase vehicle", art::VehicleMesh(vehicle % art::VehicleCount()), {0, 0, -kRoadReach});
    auto& drive = car.AddComponent<LoopDrive>();
    // The road reaches 1.5s + 6 from the centre and the drive s + 6, so both ends of the drive lie
    // half a tile inside the road.
    drive.from = {0, 0, -kRoadReach - s};
    drive.to = {0, 0, kRoadReach + s};
    drive.seconds = kDriveSeconds;
}

}  // namespace content
