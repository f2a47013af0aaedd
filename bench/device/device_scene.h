#pragma once
// The scene the device benchmarks draw: about a hundred blocks of the game's art on their
// frame and land, a car with smoke, and a full HUD of images and texts.
#include "platform/core/engine.h"

namespace bench {

// Builds it under the engine; the sprites must be registered first.
void BuildDeviceScene(engine::Engine& engine);
// Peak resident memory of the process so far, in megabytes.
double PeakMemoryMegabytes();
// CPU time of every thread of the process so far, in milliseconds.
double ProcessCpuMilliseconds();
// Resident memory now, in megabytes: all of it, and what the GL driver's and the window
// system's libraries hold of it.
struct MemoryNow {
    double total = 0;
    double driverLibraries = 0;
};
MemoryNow ResidentMemory();

}  // namespace bench
