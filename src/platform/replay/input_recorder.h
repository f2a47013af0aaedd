#pragma once
// Keeps every frame's time, the screen's size and the input the frame took, from Start on.
#include "platform/core/engine_system.h"
#include "platform/replay/input_recording.h"

namespace engine {

class InputRecorder : public EngineSystem {
public:
    explicit InputRecorder(Engine& engine) : EngineSystem(engine) {}

    // The next frame is the recording's frame 0.
    void Start() { on_ = true; }
    bool recording() const { return on_; }
    // What was kept so far; the app adds its facts and the starting save.
    InputRecording& taken() { return recording_; }

    void AfterInput() override;

private:
    bool on_ = false;
    InputRecording recording_;
};

}  // namespace engine
