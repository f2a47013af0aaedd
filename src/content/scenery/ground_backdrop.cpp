/*
 * Lights the ground's colour for an upward normal; without a camera or sun the background stays
 * unchanged.
 */
#include "content/scenery/ground_backdrop.h"

namespace content {

void GroundBackdrop::OnEnable() {
    if (!camera || !sun) return;
    camera->background = engine::LitColor(ground, {0, 1, 0}, *sun);
}

void GroundBackdrop::RemapRefs(const engine::RefRemap& map) {
    map(camera);
    map(sun);
}

}  // namespace content
