/*
 * Turns an image's fill settings into a polygon and fits its rectangle to the sprite's
 * proportions. FillRegion settles the full and empty cases first, so the partial shapes deal only
 * with amounts between 0 and 1. Straight fills are rectangles, while Radial walks the square's
 * border from the start angle.
 */
#include "platform/ui/image_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Origin = Image::FillOrigin;

// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the unit square.
Vec2 EdgePoint(float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180;
    Vec2 d{std::cos(a), std::sin(a)};
    // Stretches the direction until its longer component is 0.5, which lands on the border: at 45
    // degrees both components are 0.707, so the point is the corner (1, 1).
    float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2{0.5f, 0.5f} + d * reach;
}

float StartAngle(Origin origin) {
    switch (origin) {
        case Origin::Bottom:
            return -90;
        case Origin::Right:
            return 0;
        case Origin::Top:
            return 90;
        case Origin::Left:
            return 180;
    }
    return -90;
}

std::vector<Vec2> Radial(Origin origin, bool clockwise, float amount) {
    float start = StartAngle(origin);
    float sweep = 360 * amount * (clockwise ? -1.0f : 1.0f);
    std::vector<Vec2> out{{0.5f, 0.5f}, EdgePoint(start)};
    // The square's corners passed on the way, in sweep order: at 45° + k × 90°.
    float step = clockwise ? -90.0f : 90.0f;
    // From the bottom (-90) the first corner is -135 clockwise and -45 the other way. A clockwise
    // quarter ends at -180, so it passes just the bottom left corner.
    float corner = clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    // The comparison is strict because a corner the sweep ends on is added below as the end point.
    for (; clockwise ? corner > start + sweep : corner < start + sweep; corner += step)
        out.push_back(EdgePoint(corner));
    out.push_back(EdgePoint(start + sweep));
    return out;
}

}  // namespace

std::vector<Vec2> FillRegion(const Image& image) {
    float f = image.fillAmount();
    const std::vector<Vec2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (image.fillMethod == Image::FillMethod::None || f >= 1) return whole;
    if (f <= 0) return {};
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: {
            float x0 = image.fillOrigin == Origin::Right ? 1 - f : 0;
            return {{x0, 0}, {x0 + f, 0}, {x0 + f, 1}, {x0, 1}};
        }
        case Image::FillMethod::Vertical: {
            float y0 = image.fillOrigin == Origin::Top ? 1 - f : 0;
            return {{0, y0}, {1, y0}, {1, y0 + f}, {0, y0 + f}};
        }
        case Image::FillMethod::Radial360:
            return Radial(image.fillOrigin, image.fillClockwise, f);
        case Image::FillMethod::None:
            break;
    }
    return whole;
}

Rect DrawnRect(const Image& image, Rect rect, float spriteAspect) {
    Vec2 size = rect.size();
    if (!image.preserveAspect || !(spriteAspect > 0) || size.x <= 0 || size.y <= 0) return rect;
    // The side that is too long is cut: a 200 x 100 rectangle with aspect 1 gives 100 x 100.
    Vec2 fitted =
        size.x / size.y > spriteAspect ? Vec2{size.y * spriteAspect, size.y} : Vec2{size.x, size.x / spriteAspect};
    Vec2 c = rect.center();
    return {c - fitted * 0.5f, c + fitted * 0.5f};
}

}  // namespace engine
