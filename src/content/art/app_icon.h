#pragma once
// The game's icon for home screens and app lists: a road block on grass under a star, painted
// to the square's edges, with everything that matters inside the middle circle that launchers
// may cut it to.
#include "content/art/raster.h"

namespace content::art::paint {

void AppIcon(Raster& r);

}  // namespace content::art::paint
