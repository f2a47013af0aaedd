/*
 * Lays out a fixed, repeatable scene for timing frames and reads the process's memory and CPU
 * figures from Linux. BuildDeviceScene places the camera, light, land, board, car and smoke
 * through Put, then hands over to BuildHud, which makes its images and texts on top of Widget.
 * Block kinds, turns and extras all follow from the cell index, with no randomness, so runs can be
 * compared. The three measuring functions share no state with the scene and can be called at any
 * time.
 */
#include "device_scene.h"

#include <sys/resource.h>

#include <array>
#include <cctype>
#include <ctime>
#include <fstream>
#include <string>

#include "content/art/block_art.h"
#include "content/art/decoration_art.h"
#include "content/art/scenery_art.h"
#include "content/art/sprites.h"
#include "content/art/star_art.h"
#include "content/art/vehicle_art.h"
#include "platform/anim/light.h"
#include "platform/anim/particle_simulation.h"
#include "platform/anim/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace bench {

using namespace engine;
namespace art = content::art;

namespace {

constexpr int kSide = 10;
constexpr float kSpace = 1.1f;

// Position and yaw are local, so a piece given a parent moves and turns with it. Meshes are shared
// between pieces, but each piece gets a material of its own.
SceneObject& Put(Engine& e, std::shared_ptr<const Mesh> mesh, Vec3 at, float yaw, SceneObject* parent = nullptr) {
    SceneObject& o = e.CreateObject("mesh", parent);
    o.SetLocalPosition(at);
    o.SetLocalEulerAngles({0, yaw, 0});
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::make_shared<Material>();
    return o;
}

// Both anchors are the same point, so the offset is measured from that point and the size is given
// in full. From the top anchor a negative y goes down the screen; from the bottom one a positive y
// goes up.
SceneObject& Widget(Engine& e, SceneObject& canvas, Vec2 anchor, Vec2 offset, Vec2 size) {
    SceneObject& o = e.CreateObject("widget", &canvas);
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    o.SetLocalPosition({offset.x, offset.y, 0});
    return o;
}

void AddImage(Engine& e, SceneObject& canvas, const char* sprite, Vec2 anchor, Vec2 offset, Vec2 size) {
    Widget(e, canvas, anchor, offset, size).AddComponent<Image>().sprite = sprite;
}

// The box is 600 wide whatever the text, and a fifth taller than the font: size 70 gets a height
// of 84.
void AddText(Engine& e, SceneObject& canvas, const std::string& text, Vec2 anchor, Vec2 offset, float fontSize) {
    Text& t = Widget(e, canvas, anchor, offset, {600, fontSize * 1.2f}).AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.bold = true;
}

// Offsets suit a page 1080 wide and 1920 high: the 1040 panel leaves 20 at either side, and the
// vignette covers the whole page.
void BuildHud(Engine& e) {
    SceneObject& canvas = e.CreateObject("hud");
    canvas.AddComponent<Canvas>();
    const Vec2 top{0.5f, 1}, bottom{0.5f, 0};
    AddImage(e, canvas, art::sprite::kPanel, top, {0, -110}, {1040, 200});
    AddImage(e, canvas, art::sprite::kCoin, top, {-420, -110}, {110, 110});
    AddText(e, canvas, "12,480", top, {-200, -110}, 70);
    AddText(e, canvas, "Level 37", top, {180, -110}, 80);
    AddImage(e, canvas, art::sprite::kPause, top, {440, -110}, {110, 110});
    for (int i = 0; i < 3; ++i)
        AddImage(e, canvas, art::sprite::kStarOutline, top, {-150.0f + 150 * i, -300}, {130, 130});
    for (int i = 0; i < 3; ++i) AddImage(e, canvas, art::sprite::kKey, top, {-380.0f + 90 * i, -440}, {80, 80});
    for (int i = 0; i < 5; ++i) AddImage(e, canvas, art::sprite::kDot, top, {120.0f + 70 * i, -440}, {50, 50});
    AddImage(e, canvas, art::sprite::kCrown, top, {480, -440}, {90, 90});
    AddImage(e, canvas, art::sprite::kProgressBack, bottom, {0, 330}, {800, 80});
    Widget(e, canvas, bottom, {0, 330}, {800, 80}).AddComponent<Image>().sprite = art::sprite::kProgressFill;
    AddText(e, canvas, "60%", bottom, {0, 330}, 56);
    AddImage(e, canvas, art::sprite::kButtonGreen, bottom, {-260, 150}, {440, 200});
    AddText(e, canvas, "NEXT", bottom, {-260, 150}, 72);
    AddImage(e, canvas, art::sprite::kButtonOrange, bottom, {260, 150}, {440, 200});
    AddImage(e, canvas, art::sprite::kVideo, bottom, {260, 150}, {120, 120});
    AddImage(e, canvas, art::sprite::kVignette, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
}

}  // namespace

void BuildDeviceScene(Engine& e) {
    SceneObject& eye = e.CreateObject("camera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.background = art::SkyColor(0);
    // The centre of the grid, halfway between the first and last block: 1.1 * 9 / 2 gives (4.95,
    // 0, -4.95). Rows run towards negative z, hence the sign.
    Vec3 middle{kSpace * (kSide - 1) / 2, 0, -kSpace * (kSide - 1) / 2};
    eye.SetPosition(middle + Vec3{0, 12, -10});
    eye.SetRotation(Quat::LookRotation(middle - eye.position()));
    SceneObject& sun = e.CreateObject("sun");
    sun.SetEulerAngles({55, 30, 0});
    Light& light = sun.AddComponent<Light>();
    light.type = Light::Type::Directional;
    light.intensity = 0.75f;

    Put(e, art::ThemeLand(0).ground, middle + Vec3{0, art::kLandLevel, 0}, 0);
    for (const auto& patch : art::ThemeLand(0).scenery) Put(e, patch, middle + Vec3{0, art::kLandLevel, 0}, 0);
    Put(e, art::BorderMesh(kSide, kSpace), {0, 0, 0}, 0);
    const std::array<const char*, 5> blocks = {"road_straight", "road_curve", "ground_grass", "ground_sand",
                                               "ground_snow"};
    const std::array<const char*, 4> decorations = {"tree", "pine", "rock", "bush"};
    for (int i = 0; i < kSide * kSide; ++i) {
        // Cell 42 is row 4, column 2, so it lies at (2.2, 0, -4.4), is grass (42 % 5 = 2) and is
        // turned 180 degrees (42 % 4 = 2).
        int r = i / kSide, c = i % kSide;
        SceneObject& block = Put(e, art::BlockMesh(blocks[static_cast<std::size_t>(i % 5)]),
                                 {kSpace * c, 0, -kSpace * r}, 90.0f * static_cast<float>(i % 4));
        // Only ground blocks, kinds 2 to 4, carry decorations, 20 in all; cell 42 gets a rock. As
        // children they take on the block's turn.
        if (i % 5 >= 2 && i % 3 == 0)
            Put(e, art::DecorationMesh(decorations[static_cast<std::size_t>(i % 4)]), {0, art::kDecorationLift, 0}, 0,
                &block);
        // Stars lie on road blocks only, on six cells: 0, 21, 35, 56, 70 and 91.
        if (i % 5 < 2 && i % 7 == 0) Put(e, art::StarMesh(), {0, 0.02f, 0}, 0, &block);
    }
    SceneObject& car = Put(e, art::VehicleMesh(0), {middle.x, 0, 1.5f}, 0);
    SceneObject& smoke = e.CreateObject("smoke", &car);
    smoke.SetLocalPosition(art::VehicleExhaustOffset(0));
    smoke.SetLocalEulerAngles({0, 180, 0});
    ParticleSystem& ps = smoke.AddComponent<ParticleSystem>();
    // At 40 a second, each living 1.5 s, the smoke settles at about 60 particles once 1.5 s have
    // been simulated.
    ps.emissionRate = 40;
    ps.lifetime = 1.5f;
    ps.startSize = 0.2f;
    ps.startColor = {0.6f, 0.6f, 0.6f, 0.8f};
    ps.endColor = {0.9f, 0.9f, 0.9f, 0};
    e.System<ParticleSimulation>();
    BuildHud(e);
}

// This mark never falls, so a benchmark that runs later in the same process reports at least the
// peak of those before it.
double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The starting point means little, so callers subtract two readings. With several threads busy the
// difference can exceed the wall time.
double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Sums the Rss field of every mapping and credits it to the file named in the header line before
// it. If the maps can't be opened, both figures stay zero.
MemoryNow ResidentMemory() {
    MemoryNow m;
    std::ifstream maps("/proc/self/smaps");
    std::string line, file;
    // Mappings start with an address range; their fields follow, one a line.
    while (std::getline(maps, line)) {
        // The dash matters: field names such as AnonHugePages also begin with a hex digit. With no
        // dash, find returns npos, which is far above 16.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
            auto slash = line.find('/');
            // Mappings without a path, such as the heap, clear the name, so their memory counts in
            // the total alone and not towards the previous library.
            file = slash == std::string::npos ? "" : line.substr(slash);
            continue;
        }
        if (line.rfind("Rss:", 0) != 0) continue;
        // The field is in kilobytes and stod stops at the unit, so "2048 kB" becomes 2.0.
        double mb = std::stod(line.substr(4)) / 1024.0;
        m.total += mb;
        // The driver, the window system and what they bring in for themselves (the compiler's
        // own libraries, the GL dispatch, the shader cache's index, the shared image a window
        // is shown through); none of it is the game's.
        for (const char* lib : {"libLLVM", "libgallium", "/dri/", "libGLX", "libGL.", "libglapi", "libGLdispatch",
                                "libEGL", "libgbm", "libdrm", "libxcb", "libX", "libxshmfence", "libelf", "libz3",
                                "libvulkan", "libsensors", "libpciaccess", "libicu", "libxml2", "libzstd", "libexpat",
                                "libedit", "libtinfo", "liblzma", "libffi", "mesa_shader_cache", "/SYSV"})
            if (file.find(lib) != std::string::npos) {
                m.driverLibraries += mb;
                // A path can match several names, such as a libgallium file under /dri/, and must
                // be counted once.
                break;
            }
    }
    return m;
}

}  // namespace bench
