#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "content/art/decoration_art.h"
#include "content/art/palette.h"
#include "content/art/rock_art.h"
#include "content/art/scenery_art.h"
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
void AddGrown(MeshBuilder& b, std::string_view decoration, Vec3 at, Quat turn, float scale) {
    b.SetTransform(at + Vec3{0, kDecorationLift * scale, 0}, turn, Vec3::One() * scale);
    b.AddMesh(*DecorationMesh(decoration));
}

// A low mound half sunk into the land: hills, dunes and drifts.
void AddMound(MeshBuilder& b, Vec3 at, Quat turn, float radius, Vec3 squash, Color color) {
    b.SetColor(color).SetTransform(at + Vec3{0, -radius * squash.y * 0.25f, 0}, turn, squash).AddSphere(radius, 6, 14);
}

void AddRocks(MeshBuilder& b, engine::Random& rng, int count) {
    engine::Mesh rock = FacetedRock(1, 0.8f, 7);
    for (int i = 0; i < count; ++i) {
        b.SetTransform(Spot(rng, kClearRadius, 30), Turn(rng), Vec3::One() * rng.Range(0.4f, 1.1f)).AddMesh(rock);
    }
}

void AddGreen(MeshBuilder& b, engine::Random& rng) {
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

void AddDesert(MeshBuilder& b, engine::Random& rng) {
    for (int i = 0; i < 12; ++i) {
        Color c = i % 2 ? palette::kSandDark : Color::Hex(0xf0d49a);
        AddMound(b, Spot(rng, 12, kFarRadius), Turn(rng), rng.Range(4.0f, 7.0f), {1.6f, 0.3f, 0.7f}, c);
    }
    // Flat-topped mesas on the horizon.
    b.SetColor(Color::Hex(0xc47a48));
    for (int i = 0; i < 5; ++i) {
        float height = rng.Range(2.5f, 5.0f);
        b.SetTransform(Spot(rng, 30, kFarRadius) + Vec3{0, height / 2, 0}, Turn(rng))
            .AddPrism(rng.Range(3.0f, 5.0f), height, 7);
    }
    for (int i = 0; i < 22; ++i) AddGrown(b, "cactus", Spot(rng, kClearRadius, 30), Turn(rng), rng.Range(1.6f, 2.8f));
    AddRocks(b, rng, 10);
}

void AddSnow(MeshBuilder& b, engine::Random& rng) {
    for (int i = 0; i < 12; ++i) {
        Color c = i % 2 ? palette::kSnowShade : palette::kWhite;
        AddMound(b, Spot(rng, 12, kFarRadius), Turn(rng), rng.Range(4.0f, 8.0f), {1.3f, 0.4f, 0.8f}, c);
    }
    b.SetColor(palette::kIce);
    for (int i = 0; i < 4; ++i) {
        b.SetTransform(Spot(rng, kClearRadius + 2, 18) + Vec3{0, 0.01f, 0}, Turn(rng), {1, 1, 0.6f});
        b.AddCylinder(rng.Range(1.5f, 3.0f), 0.02f, 16);
    }
    for (int i = 0; i < 32; ++i) {
        Vec3 at = Spot(rng, kClearRadius, 32);
        Quat turn = Turn(rng);
        float scale = rng.Range(1.8f, 3.0f);
        AddGrown(b, "pine", at, turn, scale);
        // Snow on the top tier.
        b.SetColor(palette::kSnow)
            .SetTransform(at + Vec3{0, 0.76f * scale, 0}, turn)
            .AddCone(0.07f * scale, 0.12f * scale, 10);
    }
    for (int i = 0; i < 3; ++i) AddGrown(b, "snowman", Spot(rng, kClearRadius, 16), Turn(rng), 1.8f);
    AddRocks(b, rng, 5);
}

engine::Mesh MakeLand(int theme) {
    MeshBuilder b;
    b.SetColor(ThemeAt(theme).land).AddQuad({kLandSize, kLandSize});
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
    return b.mesh();
}

}  // namespace

std::shared_ptr<const engine::Mesh> ThemeGroundMesh(int theme) {
    ThemeAt(theme);
    static std::array<std::shared_ptr<const engine::Mesh>, kThemeCount> made;
    auto& mesh = made[static_cast<std::size_t>(theme)];
    if (!mesh) mesh = std::make_shared<const engine::Mesh>(MakeLand(theme));
    return mesh;
}

Color SkyColor(int theme) {
    return ThemeAt(theme).sky;
}

}  // namespace content::art
