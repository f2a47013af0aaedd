/*
 * Advances the engine by a fixed time step in plain loops; the input helpers queue events and then
 * run one frame, so the engine has processed them on return.
 */
#include "platform/device/headless/headless_device.h"

#include <cmath>

namespace engine {

void HeadlessDevice::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Frame(frameTime_);
}

// Part frames round up, while the small allowance absorbs float error: at 1/60 s, 0.51 s gives 31
// frames, and 30.00001 still gives 30.
void HeadlessDevice::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f))); }

bool HeadlessDevice::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        engine_.Frame(frameTime_);
        if (done()) return true;
    }
    return false;
}

void HeadlessDevice::PressAt(Vec2 screen) {
    engine_.input().QueuePointerDown(screen);
    RunFrames(1);
}

void HeadlessDevice::ReleaseAt(Vec2 screen) {
    engine_.input().QueuePointerMove(screen);
    engine_.input().QueuePointerUp(screen);
    RunFrames(1);
}

void HeadlessDevice::Drag(Vec2 from, Vec2 to) {
    PressAt(from);
    ReleaseAt(to);
}

void HeadlessDevice::PressKey(int keyCode) {
    engine_.input().QueueKeyDown(keyCode);
    RunFrames(1);
}

}  // namespace engine
