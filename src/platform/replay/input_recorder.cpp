/*
 * Builds a recording while the game runs. Start swaps the wall clock's source for a stored
 * reading; AfterInput then refreshes that reading once a frame and notes what changed. Times,
 * screens and clock readings are added only when they differ from the last entry, events in full.
 * Text fetches the facts and starting save and writes everything out.
 */
#include "platform/replay/input_recorder.h"

#include <sstream>

#include "platform/core/engine.h"

namespace engine {

void InputRecorder::Start() {
    on_ = true;
    auto& clock = engine().System<WallClock>();
    // Taken before SetSource replaces it; afterwards the clock would only give back the stored
    // reading.
    realClock_ = clock.source();
    *frameClock_ = realClock_();
    clock.SetSource([reading = frameClock_] { return *reading; });
    // What the game reads before its first frame, too.
    recording_.clocks.push_back(
        {0, frameClock_->utc.time_since_epoch().count(), static_cast<std::int32_t>(frameClock_->utcOffset.count())});
}

void InputRecorder::AfterInput() {
    if (!on_) return;
    // The count before the increment is this frame's index, so the first call records frame 0.
    const std::uint64_t frame = recording_.frameCount++;
    *frameClock_ = realClock_();
    const std::int64_t utc = frameClock_->utc.time_since_epoch().count();
    const auto offset = static_cast<std::int32_t>(frameClock_->utcOffset.count());
    // If the second turned since Start, frame 0 gets another reading: the player uses the first
    // before the game starts and the last for the frame itself.
    if (recording_.clocks.empty() || recording_.clocks.back().utcSeconds != utc ||
        recording_.clocks.back().offsetSeconds != offset)
        recording_.clocks.push_back({frame, utc, offset});
    const float seconds = engine().time().unscaledDeltaTime();
    if (recording_.frameTimes.empty() || recording_.frameTimes.back().seconds != seconds)
        recording_.frameTimes.push_back({frame, seconds});
    const Screen& screen = engine().screen();
    if (recording_.screens.empty() || recording_.screens.back().width != screen.width ||
        recording_.screens.back().height != screen.height)
        recording_.screens.push_back({frame, screen.width, screen.height});
    for (const InputEvent& event : engine().input().frameEvents()) recording_.events.push_back({frame, event});
}

}  // namespace engine

namespace engine {

std::string InputRecorder::Text() {
    if (facts_) recording_.facts = facts_();
    if (startingSave_) recording_.startingSave = startingSave_();
    std::ostringstream out;
    WriteRecording(recording_, out);
    return out.str();
}

}  // namespace engine
