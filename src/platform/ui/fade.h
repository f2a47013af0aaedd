#pragma once
// Fades a graphic's alpha. The tween belongs to the graphic and to its object, so destroying
// either ends it and killing the object's tweens stops it.
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"

namespace engine {

Tween& FadeTo(Graphic& graphic, float alpha, float duration);

}  // namespace engine
