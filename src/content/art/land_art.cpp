#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/art/decoration_art.h"
#include "content/art/palette.h"
#include "content/art/rock_art.h"
#include "content/art/scenery_art.h"
#include "platform/render/mesh_clip.h"
#include "platform/core/random.h"
#include "platform/render/mesh_builder.h"

namespace content::art {

using engine::Color;
using engine::MeshBuilder;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kLandSize = 110;
// Nothing stands closer to the middle than this: a 5 x 5 board with its frame reaches about
// 3.2 from its centre, and the camera needs a clear view around it.
constexpr float kClearRadius = 8.5f;
constexpr float kFarRadius = 45;

struct Theme {
    Color land, sky;
};

constexpr std::array<Theme, kThemeCount> kThemes = {{
    {palette::kGrass, Color::Hex(0x8fd3f4)},
    {palette::kSand, Color::Hex(0xf6d7a7)},
    {palette::kSnow, Color::Hex(0xc9e3f5)},
}};

const Theme& ThemeAt(int theme) {
    if (theme < 0 || theme >= kThemeCount) throw std::out_of_range("no theme " + std::to_string(theme));
    return kThemes[static_cast<std::size_t>(theme)];
}

// The scenery in square patches of the land, one mesh each, so a camera draws only the
// patches in its view and not the whole ring round the board.
class Patches {
public:
    static constexpr float kPatchSize = 10;

    // The builder of the patch that holds `at`, in `color` for the primitives added next.
    MeshBuilder& At(Vec3 at, Color color = Color::White()) {
        std::pair<int, int> key{static_cast<int>(std::floor(at.x / kPatchSize)),
                                static_cast<int>(std::floor(at.z / kPatchSize))};
        return patches_[key].SetColor(color);
    }
    std::vector<std::shared_ptr<const engine::Mesh>> Meshes() {
        std::vector<std::shared_ptr<const engine::Mesh>> out;
        // Cut at the ground: the game draws the flat ground as its background, so nothing under
        // it may show (the mounds and rocks are half sunk into it).
        for (auto& [key, b] : patches_) out.push_back(std::make_shared<const engine::Mesh>(engine::ClipBelow(b.mesh(), 0)));
        return out;
    }

private:
    std::map<std::pair<int, int>, MeshBuilder> patches_;
};

// A place on the land outside the clear middle; `near` biases it inwards, where it is seen.
Vec3 Spot(engine::Random& rng, float nearest, float farthest) {
    float a = rng.Range(0.0f, 2 * std::numbers::pi_v<float>);
    float t = rng.Value();
    float r = nearest + (farthest - nearest) * t * t;
    return {r * std::cos(a), 0, r * std::sin(a)};
}

Quat Turn(engine::Random& rng) {
    return Quat::Euler(0, rng.Range(0.0f, 360.0f), 0);
}

// A decoration of the board, grown to `scale` and set on the land at `at`.
void AddGrown(Patches& p, std::string_view decoration, Vec3 at, Quat turn, float scale) {
    p.At(at).SetTransform(at + Vec3{0, kDecorationLift * scale, 0}, turn, Vec3::One() * scale);
    p.At(at).AddMesh(*DecorationMesh(decoration));
}

// A low mound half sunk into the land: hills, dunes and drifts.
void AddMound(Patches& p, Vec3 at, Quat turn, float radius, Vec3 squash, Color color) {
    p.At(at, color).SetTransform(at + Vec3{0, -radius * squash.y * 0.25f, 0}, turn, squash).AddSphere(radius, 6, 14);
}

void AddRocks(Patches& p, engine::Random& rng, int count) {
    engine::Mesh rock = FacetedRock(1, 0.8f, 7);
    for (int i = 0; i < count; ++i) {
        // Drawn in the order the land has always been made, so it stays the same land.
        float scale = rng.Range(0.4f, 1.1f);
        Quat turn = Turn(rng);
        Vec3 at = Spot(rng, kClearRadius, 30);
        p.At(at).SetTransform(at, turn, Vec3::One() * scale).AddMesh(rock);
    }
}

void AddGreen(Patches& b, engine::Random& rng) {
    for (int i = 0; i < 10; ++i) {
        Color c = i % 2 ? palette::kGrassDark : palette::kLeavesLight;
        AddMound(b, Spot(rng, 14, kFarRadius), Turn(rng), rng.Range(4.0f, 8.0f), {1, 0.35f, 0.8f}, c);
    }
    for (int i = 0; i < 34; ++i) {
        AddGrown(b, i % 3 ? "tree" : "pine", Spot(rng, kClearRadius, 32), Turn(rng), rng.Range(1.6f, 2.6f));
    }
    for (int i = 0; i < 10; ++i) AddGrown(b, "bush", Spot(rng, kClearRadius, 20), Turn(rng), rng.Range(1.5f, 2.2f));
    AddRocks(b, rng, 6);
}

void AddDesert(Patches& b, engine::Random& rng) {
    for (int i = 0; i < 12; ++i) {
        Color c = i % 2 ? palette::kSandDark : Color::Hex(0xf0d49a);
        AddMound(b, Spot(rng, 12, kFarRadius), Turn(rng), rng.Range(4.0f, 7.0f), {1.6f, 0.3f, 0.7f}, c);
    }
    // Flat-topped mesas on the horizon.
    for (int i = 0; i < 5; ++i) {
        float height = rng.Range(2.5f, 5.0f);
        Quat turn = Turn(rng);
        Vec3 at = Spot(rng, 30, kFarRadius);
        b.At(at, Color::Hex(0xc47a48)).SetTransform(at + Vec3{0, height / 2, 0}, turn).AddPrism(rng.Range(3.0f, 5.0f), height, 7);
    }
    for (int i = 0; i < 22; ++i) AddGrown(b, "cactus", Spot(rng, kClearRadius, 30), Turn(rng), rng.Range(1.6f, 2.8f));
    AddRocks(b, rng, 10);
}

void AddSnow(Patches& b, engine::Random& rng) {
    for (int i = 0; i < 12; ++i) {
        Color c = i % 2 ? palette::kSnowShade : palette::kWhite;
        AddMound(b, Spot(rng, 12, kFarRadius), Turn(rng), rng.Range(4.0f, 8.0f), {1.3f, 0.4f, 0.8f}, c);
    }
    for (int i = 0; i < 4; ++i) {
        Quat turn = Turn(rng);
        Vec3 at = Spot(rng, kClearRadius + 2, 18);
        b.At(at, palette::kIce).SetTransform(at + Vec3{0, 0.01f, 0}, turn, {1, 1, 0.6f});
        b.At(at).AddCylinder(rng.Range(1.5f, 3.0f), 0.02f, 16);
    }
    for (int i = 0; i < 32; ++i) {
        Vec3 at = Spot(rng, kClearRadius, 32);
        Quat turn = Turn(rng);
        float scale = rng.Range(1.8f, 3.0f);
        AddGrown(b, "pine", at, turn, scale);
        // Snow on the top tier.
        b.At(at, palette::kSnow)
            .SetTransform(at + Vec3{0, 0.76f * scale, 0}, turn)
            .AddCone(0.07f * scale, 0.12f * scale, 10);
    }
    for (int i = 0; i < 3; ++i) AddGrown(b, "snowman", Spot(rng, kClearRadius, 16), Turn(rng), 1.8f);
    AddRocks(b, rng, 5);
}

ThemeLandMeshes MakeLand(int theme) {
    MeshBuilder ground;
    ground.SetColor(ThemeAt(theme).land).AddQuad({kLandSize, kLandSize});
    Patches b;
    // Seeded per theme: the same land every run.
    engine::Random rng(0x1a4d + static_cast<std::uint64_t>(theme));
    switch (theme) {
        case 0:
            AddGreen(b, rng);
            break;
        case 1:
            AddDesert(b, rng);
            break;
        default:
            AddSnow(b, rng);
            break;
    }
    return {std::make_shared<const engine::Mesh>(ground.mesh()), b.Meshes()};
}

}  // namespace

const ThemeLandMeshes& ThemeLand(int theme) {
    ThemeAt(theme);
    static std::array<std::optional<ThemeLandMeshes>, kThemeCount> made;
    auto& land = made[static_cast<std::size_t>(theme)];
    if (!land) land = MakeLand(theme);
    return *land;
}

Color SkyColor(int theme) {
    return ThemeAt(theme).sky;
}

Color GroundColor(int theme) {
    return ThemeAt(theme).land;
}

}  // namespace content::art
