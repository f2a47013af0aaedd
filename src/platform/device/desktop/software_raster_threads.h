#pragma once
// How many threads Mesa's software rasteriser (llvmpipe) shades in. By default it starts one
// per core, and a frame then costs the machine's processors several times its own drawing in
// handing out and waiting for tiles: a full game frame took about 7 ms of CPU across 15 cores
// against about 4.7 ms in one thread. Two threads keep a 1080 x 1920 frame inside a 60 Hz
// frame's time for little more CPU than one. The driver reads its setting once, when its
// screen is made, so this runs before the first window opens. A value the user set stays.
namespace engine {

inline constexpr const char* kSoftwareRasterThreadsVariable = "LP_NUM_THREADS";
inline constexpr const char* kSoftwareRasterThreads = "2";

void LimitSoftwareRasterThreads();

}  // namespace engine
