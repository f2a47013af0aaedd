#include "platform/replay/input_player.h"

#include "platform/core/engine.h"

namespace engine {

void InputPlayer::PlayFrame(Engine& engine) {
    const auto& times = recording_.frameTimes;
    for (; nextTime_ < times.size() && times[nextTime_].frame <= frame_; ++nextTime_) seconds_ = times[nextTime_].seconds;
    const auto& screens = recording_.screens;
    for (; nextScreen_ < screens.size() && screens[nextScreen_].frame <= frame_; ++nextScreen_)
        engine.screen() = {screens[nextScreen_].width, screens[nextScreen_].height};
    const auto& events = recording_.events;
    for (; nextEvent_ < events.size() && events[nextEvent_].frame == frame_; ++nextEvent_)
        engine.input().Queue(events[nextEvent_].event);
    ++frame_;
    engine.Frame(seconds_);
}

}  // namespace engine
