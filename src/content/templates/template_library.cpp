/*
 * Builds the scene objects that a game copies from, once, in the constructor, and hands them out
 * through lookups. The constructor first creates the root, then walks the tile catalogue to fill
 * two name-keyed maps, and last makes the four single templates. Each Make method parents its
 * object to the root and gives it meshes through AddMesh. The maps and members hold plain pointers
 * to objects created through the engine.
 */
#include "content/templates/template_library.h"

#include <memory>

#include "content/anim/gate_controller.h"
#include "content/art/block_art.h"
#include "content/art/decoration_art.h"
#include "content/art/gate_art.h"
#include "content/art/help_marker_art.h"
#include "content/art/star_art.h"
#include "content/art/vehicle_art.h"
#include "content/layout.h"
#include "levels/tile_catalogue.h"
#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/rotator.h"

namespace content {
namespace {

// Templates share one plain material; their colours are in the meshes.
std::shared_ptr<engine::Material> PlainMaterial() {
    // Created on the first call and then handed to each renderer AddMesh sets up, so changing this
    // one material changes the look of all the templates.
    static auto material = std::make_shared<engine::Material>();
    return material;
}

void AddMesh(engine::SceneObject& o, std::shared_ptr<const engine::Mesh> mesh) {
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = PlainMaterial();
}

// The map is keyed by std::string and its default hash takes no string_view, hence the temporary
// string. Using find leaves the map unchanged for an unknown name, where operator[] would insert a
// null entry.
engine::SceneObject* Lookup(const std::unordered_map<std::string, engine::SceneObject*>& map, std::string_view name) {
    auto it = map.find(std::string(name));
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

TemplateLibrary::TemplateLibrary(engine::Engine& engine)
    : engine_(engine), root_(&engine.CreateObject("Templates", nullptr, false)) {
    // Anything that is not a decoration becomes a block. If the catalogue repeated a name within
    // one kind, the map would point at the later object while the earlier one stayed under the
    // root.
    for (const auto& t : levels::tileCatalogue()) {
        std::string name(t.name);
        if (t.kind == levels::TemplateKind::decoration)
            decorations_[name] = &MakeDecoration(name);
        else
            blocks_[name] = &MakeBlock(name);
    }
    star_ = &MakeStar();
    car_ = &MakeCar();
    gate_ = &MakeGate();
    helpMarker_ = &MakeHelpMarker();
}

// Only the block map is searched, so a decoration's name gives null here, and the reverse holds
// below.
engine::SceneObject* TemplateLibrary::Block(std::string_view name) const { return Lookup(blocks_, name); }
engine::SceneObject* TemplateLibrary::Decoration(std::string_view name) const { return Lookup(decorations_, name); }

engine::SceneObject& TemplateLibrary::MakeBlock(const std::string& name) {
    auto& block = engine_.CreateObject(name, root_);
    AddMesh(block, art::BlockMesh(name));
    auto& box = block.AddComponent<engine::BoxCollider>();
    // The box comes from the layout constants and not from the mesh, so blocks have the same
    // collider whatever their art looks like.
    box.center = layout::kBlockColliderCenter;
    box.size = layout::kBlockColliderSize;
    block.AddComponent<PuzzleBlock>();
    return block;
}

engine::SceneObject& TemplateLibrary::MakeDecoration(const std::string& name) {
    auto& deco = engine_.CreateObject(name, root_);
    AddMesh(deco, art::DecorationMesh(name));
    return deco;
}

engine::SceneObject& TemplateLibrary::MakeStar() {
    // The car collects what it touches by the name "Star".
    auto& star = engine_.CreateObject("Star", root_);
    AddMesh(star, art::StarMesh());
    auto& sphere = star.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    // The sphere spans heights 0.3 - 0.22 = 0.08 to 0.52, within the 0.05 to 0.55 of the car's
    // trigger box when both stand at the same height. Move one and check the other.
    sphere.center = {0, 0.3f, 0};
    sphere.radius = 0.22f;
    // Stars turn slowly on the road, one full turn every four seconds.
    auto& spin = star.AddComponent<Rotator>();
    spin.rotationSpeed = 1.8f;
    spin.Axis = {0, 1, 0};
    return star;
}

// The car's root carries the drive component and the trigger but no mesh; what is seen comes from
// the children. The drive component is added first so that its references can be filled as each
// child is made.
engine::SceneObject& TemplateLibrary::MakeCar() {
    auto& car = engine_.CreateObject("Car", root_);
    auto& drive = car.AddComponent<DriveCarOnComplete>();
    auto& trigger = car.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0, 0.3f, 0};
    trigger.size = {0.45f, 0.5f, 0.8f};

    auto& light = engine_.CreateObject("Headlight", &car);
    // The trigger box reaches 0.4 either way along z, so the light at 0.5 sits just ahead of it
    // and the smoke at -0.42 just behind.
    light.SetLocalPosition({0, 0.35f, 0.5f});
    auto& l = light.AddComponent<engine::Light>();
    l.type = engine::Light::Type::Point;
    l.color = engine::Color::Hex(0xFFE9A8);
    l.intensity = 1.5f;
    l.range = 3.0f;
    drive.pointLight = engine::Ref<engine::Light>(&l);

    auto& smoke = engine_.CreateObject("Smoke", &car);
    smoke.SetLocalPosition({0.12f, 0.12f, -0.42f});
    auto& ps = smoke.AddComponent<engine::ParticleSystem>();
    drive.smoke = engine::Ref<engine::ParticleSystem>(&ps);

    auto& skins = engine_.CreateObject("Skins", &car);
    for (int i = 0; i < art::VehicleCount(); ++i) {
        auto& skin = engine_.CreateObject(std::string(art::VehicleName(i)), &skins);
        AddMesh(skin, art::VehicleMesh(i));
        // Skins are added in vehicle order, so index i in carSkins is vehicle i. None is chosen
        // here.
        drive.carSkins.emplace_back(&skin);
    }
    return car;
}

engine::SceneObject& TemplateLibrary::MakeGate() {
    auto& gate = engine_.CreateObject("Gate", root_);
    AddMesh(engine_.CreateObject("Posts", &gate), art::GatePostsMesh());
    auto& arm = engine_.CreateObject(std::string(kGateArmName), &gate);
    // The arm is an object apart from the posts, with its origin at the pivot, so rotating it
    // swings it about that point while the posts stay still.
    arm.SetLocalPosition(art::GateArmPivot());
    AddMesh(arm, art::GateArmMesh());
    gate.AddComponent<engine::Animator>().controller = GateController();
    return gate;
}

engine::SceneObject& TemplateLibrary::MakeHelpMarker() {
    // The object is named "HelpBlock", so a search by name must use that and not the accessor's
    // name.
    auto& marker = engine_.CreateObject("HelpBlock", root_);
    AddMesh(marker, art::HelpMarkerMesh());
    return marker;
}

}  // namespace content
