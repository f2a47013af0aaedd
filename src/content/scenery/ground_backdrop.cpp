#include "content/scenery/ground_backdrop.h"

namespace content {

void GroundBackdrop::OnEnable() { Paint(); }

// Again each frame: the sun may turn or dim while the theme is on.
void GroundBackdrop::Update() { Paint(); }

void GroundBackdrop::Paint() {
    if (!camera || !sun) return;
    camera->background = engine::LitColor(ground, {0, 1, 0}, *sun);
}

void GroundBackdrop::RemapRefs(const engine::RefRemap& map) {
    map(camera);
    map(sun);
}

}  // namespace content
