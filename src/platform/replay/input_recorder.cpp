#include "platform/replay/input_recorder.h"

#include "platform/core/engine.h"

namespace engine {

void InputRecorder::AfterInput() {
    if (!on_) return;
    const std::uint64_t frame = recording_.frameCount++;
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
