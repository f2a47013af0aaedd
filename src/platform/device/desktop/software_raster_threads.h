#pragma once
// How many threads Mesa's software rasteriser (llvmpipe) shades in. By default it starts one
// per core, and a frame then costs the machine's processors several times its own drawing in
// handing out and waiting for tiles: a full game frame took about 7 ms of CPU across 15 cores.
// Measured side by side, two threads cost about 0.8 ms of CPU more than none at 540 x 960
// (4.8 against 4.0 ms) and one thread about as much as none: with none (0) the driver shades
// in the game's own thread, which costs the least, and a 1080 x 1920 frame (about 11 ms) still
// fits a 60 Hz frame's time. The driver reads its setting once, when its screen is made, so
// this runs before the first window opens. A value the user set stays.
namespace engine {

inline constexpr const char* kSoftwareRasterThreadsVariable = "LP_NUM_THREADS";
inline constexpr const char* kSoftwareRasterThreads = "0";

void LimitSoftwareRasterThreads();

}  // namespace engine
