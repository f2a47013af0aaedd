/*
 * Builds a boulder from two rings of points, a wide base and a narrower shoulder, closed by a peak
 * above and a centre point below. The rings are laid out first, because each facet joins points of
 * neighbouring directions. The same arguments give the same rock.
 */
#include "content/art/rock_art.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "content/art/facets.h"
#include "content/art/palette.h"

namespace content::art {

using engine::Vec3;

engine::Mesh FacetedRock(float radius, float height, int sides) {
    if (sides < 5) throw std::invalid_argument("FacetedRock: a rock needs at least 5 sides");
    // Fixed wobbles, not random ones: every rock of the game has the same pleasing outline.
    constexpr float kWobble[] = {1.0f, 0.82f, 0.95f, 0.74f, 0.9f, 1.06f, 0.8f, 0.97f};
    constexpr int kWobbles = static_cast<int>(std::size(kWobble));
    std::vector<Vec3> base, shoulder;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        // With more than eight sides the wobbles start again from the first.
        float w = kWobble[i % kWobbles];
        Vec3 dir{std::cos(a), 0, std::sin(a)};
        base.push_back(dir * (radius * w));
        // The shoulder keeps 70% of the base's reach and rises with the wobble: 0.65 of the height
        // at w = 1, 0.624 at w = 0.74.
        shoulder.push_back(dir * (radius * w * 0.7f) + Vec3{0, height * (0.55f + 0.1f * w), 0});
    }
    Vec3 top{radius * 0.1f, height, -radius * 0.05f};
    Vec3 bottom{0, 0, 0};
    engine::Mesh mesh;
    auto n = static_cast<std::size_t>(sides);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        // Alternate shades make the facets read even under flat light.
        engine::Color side = i % 2 ? palette::kStone : palette::kStoneDark;
        // The sum of two neighbouring base points leads outwards between them. At five sides or
        // more they are at most 72 degrees apart, so it cannot cancel out.
        Vec3 out = base[i] + base[j];
        AddFacetFacing(mesh, base[i], base[j], shoulder[j], out, side);
        AddFacetFacing(mesh, base[i], shoulder[j], shoulder[i], out, side);
        AddFacetFacing(mesh, shoulder[i], shoulder[j], top, out + Vec3{0, radius, 0}, palette::kStone);
        AddFacetFacing(mesh, base[i], base[j], bottom, Vec3{0, -1, 0}, palette::kStoneDark);
    }
    return mesh;
}

}  // namespace content::art
