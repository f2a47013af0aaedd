#pragma once
// Feeds a recording back into the engine frame by frame: each frame gets the screen size, the
// events and the frame time it had when it was recorded.
#include <cstddef>
#include <cstdint>

#include "platform/replay/input_recording.h"

namespace engine {

class Engine;

class InputPlayer {
public:
    explicit InputPlayer(const InputRecording& recording) : recording_(recording) {}

    bool done() const { return frame_ >= recording_.frameCount; }
    std::uint64_t frame() const { return frame_; }
    // Runs the next recorded frame.
    void PlayFrame(Engine& engine);

private:
    const InputRecording& recording_;
    std::uint64_t frame_ = 0;
    std::size_t nextEvent_ = 0;
    std::size_t nextTime_ = 0;
    std::size_t nextScreen_ = 0;
    float seconds_ = 0;
};

}  // namespace engine
