#pragma once
// A run's input, frame by frame, with what it started from: the frame times, the screen sizes, the
// wall clock's readings, every pointer and key event with the frame that took it, the saved values the run read before it wrote them,
// and the app's own facts (seed, screen, level set). The engine is deterministic, so feeding
// this back frame by frame plays the same run again. The text form is in docs/replays.md.
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/input/input.h"
#include "platform/store/prefs.h"

namespace engine {

struct RecordedEvent {
    // Frames count from 0, the first frame of the recording.
    std::uint64_t frame;
    InputEvent event;
};

// From `frame` on, every frame lasts `seconds` (until the next change).
struct FrameTimeChange {
    std::uint64_t frame;
    float seconds;
};

// From `frame` on, the wall clock reads this moment (whole seconds since 1970 UTC, and the
// local offset from UTC in seconds).
struct ClockChange {
    std::uint64_t frame;
    std::int64_t utcSeconds;
    std::int32_t offsetSeconds;
};

// From `frame` on, the screen has this size in pixels (a window that was resized).
struct ScreenChange {
    std::uint64_t frame;
    int width;
    int height;
};

struct InputRecording {
    static constexpr int kVersion = 1;

    // The app's facts, in order; names and values are single words (no spaces).
    std::vector<std::pair<std::string, std::string>> facts;
    // Values as the run first found them in the store (the save it started from).
    std::vector<std::pair<std::string, PrefValue>> startingSave;
    std::vector<FrameTimeChange> frameTimes;
    std::vector<ScreenChange> screens;
    std::vector<ClockChange> clocks;
    std::vector<RecordedEvent> events;
    std::uint64_t frameCount = 0;

    // The fact of that name, empty when absent.
    std::string Fact(const std::string& name) const;
};

void WriteRecording(const InputRecording& recording, std::ostream& out);

struct RecordingReadError {
    int line;
    std::string message;
};
// The recording, or what is wrong with the text and on which line.
std::variant<InputRecording, RecordingReadError> ReadRecording(std::istream& in);

}  // namespace engine
