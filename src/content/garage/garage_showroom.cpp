/*
 * Builds the 3D scene behind the garage page: three stretches of land side by side, a sun, and a
 * camera rig that carries the podium, the vehicles and the unlock effect. The lands hang directly
 * under the root in world units, while the rig sits under an object scaled by kUnit. Moving the
 * rig therefore takes camera and vehicles together from one land to the next. The result hands
 * these objects to the caller, with the root still inactive.
 */
#include "content/garage/garage_showroom.h"

#include <memory>
#include <string>

#include "content/art/scenery_art.h"
#include "content/art/vehicle_art.h"
#include "content/ui/style.h"
#include "platform/anim/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {
// The garage counts in fifths of a world unit: a set is 800 wide (160 world units, clear of its
// neighbours' land), the turntable drops in from 250 below.
constexpr float kUnit = 0.2f;
constexpr float kSetWidth = 800 * kUnit;
constexpr int kSetCount = 3;
// Far below the boards, so the board camera never sees the showroom.
constexpr engine::Vec3 kShowroomPlace{0, -60, 0};
// Two bays on the turntable, so a vehicle and its neighbour stand side by side.
constexpr float kBayOffset = 0.55f / kUnit;
constexpr float kDisplayScale = 1.2f / kUnit;
constexpr float kPodiumRadius = 0.8f / kUnit;
constexpr float kPodiumHeight = 0.16f / kUnit;

// The mesh may be shared between objects, but each gets a material of its own, so changing one
// leaves the others alone.
void AddMesh(engine::SceneObject& object, std::shared_ptr<const engine::Mesh> mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::make_shared<engine::Material>();
}

}  // namespace

GarageShowroom BuildGarageShowroom(engine::Engine& engine) {
    auto& root = engine.CreateObject("Garage showroom");
    // Switched off before anything is added, so the showroom stays hidden until its user activates
    // the root.
    root.SetActive(false);
    root.SetPosition(kShowroomPlace);
    for (int set = 0; set < kSetCount; ++set) {
        auto& land = engine.CreateObject("Set " + std::to_string(set), &root);
        // Sets run towards -x at 0, -160 and -320. Under the scaled parent, a rig at x = -800
        // stands at -160 and so faces set 1.
        land.SetLocalPosition({-kSetWidth * static_cast<float>(set), art::kLandLevel, 0});
        AddMesh(land, art::ThemeLand(set).ground);
        for (const auto& patch : art::ThemeLand(set).scenery) AddMesh(engine.CreateObject("Scenery", &land), patch);
    }
    auto& sun = engine.CreateObject("Garage sun", &root);
    sun.SetEulerAngles({45, -40, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::Light::Type::Directional;

    auto& units = engine.CreateObject("Garage units", &root);
    units.SetLocalScale(engine::Vec3::One() * kUnit);
    auto& rig = engine.CreateObject("Garage camera", &units);
    auto& eye = engine.CreateObject("Eye", &rig);
    eye.SetLocalPosition(engine::Vec3{0, 2, -6.5f} / kUnit);
    eye.SetLocalEulerAngles({20, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 45;
    camera.background = art::SkyColor(0);

    // A round podium under the vehicle on show; the turntable drops the vehicles onto it.
    auto& podium = engine.CreateObject("Podium", &rig);
    engine::MeshBuilder stand;
    // The top of the podium lies at y = 0, where the vehicles' wheels stand: centred at -0.4 and
    // 0.8 high, it reaches from -0.8 to 0. The wider accent disc below fills -1.0 to -0.8.
    stand.SetColor(engine::Color::Hex(0x3b4d60)).SetTransform({0, -kPodiumHeight / 2, 0}).AddCylinder(kPodiumRadius, kPodiumHeight, 40);
    stand.SetColor(ui::style::kAccent).SetTransform({0, -kPodiumHeight - 0.02f / kUnit, 0})
        .AddCylinder(kPodiumRadius * 1.06f, 0.04f / kUnit, 40);
    AddMesh(podium, stand.Share());

    auto& turntable = engine.CreateObject("Car parent", &rig);
    std::vector<engine::SceneObject*> displays;
    for (int i = 0; i < art::VehicleCount(); ++i) {
        auto& display = engine.CreateObject(std::string(art::VehicleName(i)), &turntable);
        // Even indices share the left bay and odd ones the right, so at most one vehicle of each
        // bay can be on show without overlapping. Vehicles face +z and the camera looks from -z,
        // so a yaw of 180 would face it; 150 and 210 turn each 30 degrees off that.
        display.SetLocalPosition({i % 2 ? kBayOffset : -kBayOffset, 0, 0});
        // Three-quarters towards the camera.
        display.SetLocalEulerAngles({0, i % 2 ? 210.0f : 150.0f, 0});
        display.SetLocalScale(engine::Vec3::One() * kDisplayScale);
        AddMesh(display, art::VehicleMesh(i));
        displays.push_back(&display);
    }
    auto& confetti = engine.CreateObject("Unlock effect", &rig);
    confetti.SetLocalPosition(engine::Vec3{0, 0.6f, 0} / kUnit);
    auto& effect = confetti.AddComponent<engine::ParticleSystem>();
    // With no play on awake and no steady emission, nothing appears until the effect is played,
    // and then it comes as one burst of 80.
    effect.playOnAwake = false;
    effect.emissionRate = 0;
    effect.burstCount = 80;
    effect.lifetime = 1.2f;
    effect.startSpeed = 2.5f;
    effect.startSize = 0.07f;
    effect.startColor = engine::Color::Hex(0xffd54f);
    effect.endColor = engine::Color::Hex(0xff7043, 0);
    effect.gravity = {0, -3, 0};
    effect.shape = engine::ParticleSystem::Shape::Sphere;
    effect.radius = 0.3f;
    return {root, rig, camera, turntable, displays, effect};
}

}  // namespace content
