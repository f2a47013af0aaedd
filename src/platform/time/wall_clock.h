#pragma once
// The date and time of the world outside the game, for what counts real days (the daily
// bonus). The game reads it only through this service, so tests and the bot choose where it
// starts; by default it is the machine's clock.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine_system.h"

namespace engine {

struct WallTime {
    std::chrono::sys_seconds utc;
    // Local time minus UTC where the moment was taken.
    std::chrono::seconds utcOffset{0};

    std::chrono::local_seconds Local() const {
        return std::chrono::local_seconds{utc.time_since_epoch() + utcOffset};
    }
};

using WallClockSource = std::function<WallTime()>;

// The machine's clock and its present offset from UTC.
WallTime SystemWallTime();

class WallClock : public EngineSystem {
public:
    explicit WallClock(Engine& engine);

    WallTime Now() const { return source_(); }
    const WallClockSource& source() const { return source_; }
    void SetSource(WallClockSource source);
    // From `start`, moving on with the engine's unscaled time: a headless run at a fixed frame
    // time sees the same dates every time.
    void StartAt(WallTime start);

private:
    WallClockSource source_;
};

// "2026-12-23T21:55:30+01:00" (ISO 8601, whole seconds, the offset always written).
std::string FormatIso8601(WallTime time);
// That form, with "Z" also read as +00:00; years 0000 to 9999, offsets within +-18:00.
std::optional<WallTime> ParseIso8601(std::string_view text);

// The wall clock of the current engine.
WallClock& CurrentWallClock();

}  // namespace engine
