#pragma once
// Keeps every frame's time, the screen's size, the wall clock's reading and the input the frame
// took, from Start on.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/replay/input_recording.h"
#include "platform/time/wall_clock.h"

namespace engine {

class InputRecorder : public EngineSystem {
public:
    explicit InputRecorder(Engine& engine) : EngineSystem(engine) {}

    // The next frame is the recording's frame 0. From now on the wall clock reads what it read
    // at the start of the frame, all through the frame, so a replay can give the same readings.
    void Start();
    bool recording() const { return on_; }
    // What was kept so far.
    InputRecording& taken() { return recording_; }
    // The app's facts and the save the run started from (known to the store's front), asked
    // for only when the recording is written: a run that is never written costs nothing more.
    using FactSource = std::function<std::vector<std::pair<std::string, std::string>>()>;
    using SaveSource = std::function<std::vector<std::pair<std::string, PrefValue>>()>;
    void SetFacts(FactSource source) { facts_ = std::move(source); }
    void SetStartingSave(SaveSource source) { startingSave_ = std::move(source); }
    // The whole recording so far, in its text form.
    std::string Text();

    void AfterInput() override;

private:
    bool on_ = false;
    InputRecording recording_;
    WallClockSource realClock_;
    std::shared_ptr<WallTime> frameClock_ = std::make_shared<WallTime>();
    FactSource facts_;
    SaveSource startingSave_;
};

}  // namespace engine
