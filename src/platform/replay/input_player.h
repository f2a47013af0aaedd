#pragma once
// Feeds a recording back into the engine frame by frame: each frame gets the screen size, the
// events and the frame time it had when it was recorded.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/replay/input_recording.h"
#include "platform/time/wall_clock.h"

namespace engine {

class Engine;

class InputPlayer {
public:
    explicit InputPlayer(const InputRecording& recording) : recording_(recording) {}

    // Before the game starts: the wall clock reads the recording's readings from now on, the
    // first one until the first frame.
    void Prepare(Engine& engine);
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
    std::size_t nextClock_ = 0;
    std::shared_ptr<WallTime> clock_ = std::make_shared<WallTime>();
    float seconds_ = 0;
};

}  // namespace engine
