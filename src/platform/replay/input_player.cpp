/*
 * Replays a recording by setting the clock, frame time, screen and input before each engine frame.
 * Each list has its own cursor that only moves forward, so the lists must be in frame order.
 * Prepare comes before the first PlayFrame, as it makes the wall clock read the shared value that
 * PlayFrame updates.
 */
#include "platform/replay/input_player.h"

#include "platform/core/engine.h"

namespace engine {

namespace {
WallTime TimeOf(const ClockChange& c) {
    return {std::chrono::sys_seconds{std::chrono::seconds{c.utcSeconds}}, std::chrono::seconds{c.offsetSeconds}};
}
}  // namespace

void InputPlayer::Prepare(Engine& engine) {
    if (!recording_.clocks.empty()) *clock_ = TimeOf(recording_.clocks.front());
    engine.System<WallClock>().SetSource([reading = clock_] { return *reading; });
}

void InputPlayer::PlayFrame(Engine& engine) {
    const auto& clocks = recording_.clocks;
    for (; nextClock_ < clocks.size() && clocks[nextClock_].frame <= frame_; ++nextClock_)
        *clock_ = TimeOf(clocks[nextClock_]);
    const auto& times = recording_.frameTimes;
    // A change holds until the next one: with entries at frames 0 and 5, frames 1 to 4 keep the
    // first.
    for (; nextTime_ < times.size() && times[nextTime_].frame <= frame_; ++nextTime_) seconds_ = times[nextTime_].seconds;
    const auto& screens = recording_.screens;
    for (; nextScreen_ < screens.size() && screens[nextScreen_].frame <= frame_; ++nextScreen_)
        engine.screen() = {screens[nextScreen_].width, screens[nextScreen_].height};
    const auto& events = recording_.events;
    // An event belongs to one frame only, hence == where the changes use <=.
    for (; nextEvent_ < events.size() && events[nextEvent_].frame == frame_; ++nextEvent_)
        engine.input().Queue(events[nextEvent_].event);
    ++frame_;
    engine.Frame(seconds_);
}

}  // namespace engine
