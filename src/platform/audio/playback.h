#pragma once
// Where a started sound is in its clip at a given moment of unscaled time, as a device would
// report it: a delayed start is already playing, pitch speeds the clip up, a looping clip
// never ends. Pitch and loop changes take effect from the moment they are applied, so time
// already played is never re-judged.
#include "platform/audio/audio_params.h"

namespace engine {

class Playback {
public:
    // Devices refuse a pitch of zero or below; this is the slowest they play.
    static constexpr float kMinPitch = 0.01f;

    void Start(double now, double delay, double clipLength, const AudioParams& params);
    void Stop() { started_ = false; }
    void Apply(double now, const AudioParams& params);

    // Started and not stopped; it may have run out since (see Playing).
    bool started() const { return started_; }
    bool Playing(double now) const;
    // Seconds into the clip; 0 while waiting for a delayed start or when not playing.
    double Position(double now) const;
    // Seconds left before a delayed start begins to sound.
    double DelayLeft(double now) const;
    const AudioParams& params() const { return params_; }

private:
    // Clip seconds played since the start, counting every pass of a loop.
    double Travelled(double now) const;
    double Wrapped(double travelled) const;

    bool started_ = false;
    double length_ = 0;
    // Unscaled time from which `anchorPosition_` advances at the current pitch.
    double anchorTime_ = 0;
    double anchorPosition_ = 0;
    AudioParams params_;
};

}  // namespace engine
