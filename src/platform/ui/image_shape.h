#pragma once
// The part of its rectangle that an image covers, for the drawing device.
#include <vector>

#include "platform/core/vec.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace engine {

// The visible part of a filled image as a polygon in the unit square (0, 0 bottom left to
// 1, 1 top right; the same numbers serve as texture coordinates). It is a fan around its first
// point: the centre for radial fills. Empty when nothing shows.
std::vector<Vec2> FillRegion(const Image& image);

// `rect` itself, or with preserveAspect the largest rectangle of the sprite's width / height
// `spriteAspect` centred in it.
Rect DrawnRect(const Image& image, Rect rect, float spriteAspect);

}  // namespace engine
