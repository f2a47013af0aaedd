/*
 * Builds the tween that fades a graphic, reading and writing its alpha through two closures.
 */
#include "platform/ui/fade.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/tween/transform_tracks.h"
#include "platform/tween/tween_system.h"

namespace engine {

Tween& FadeTo(Graphic& graphic, float alpha, float duration) {
    // The closures hold the graphic by plain reference, so they rely on the tween ending with
    // graphic.life().
    auto track = std::make_unique<FloatTrack>([&graphic] { return graphic.alpha(); },
                                              [&graphic](float a) { graphic.SetAlpha(a); }, alpha);
    return graphic.engine().System<TweenSystem>().Add(graphic.life(), graphic.object().life(), std::move(track),
                                                      duration);
}

}  // namespace engine
