#pragma once
// What a tween changes. The tween decides when and how far; the track reads the start value
// when the tween starts and writes the eased value on every step.
namespace engine {

struct TweenStep {
    float fraction;   // eased share of the change; overshooting eases leave 0..1
    float deltaTime;  // scaled seconds of this step; 0 when a kill completes the tween
    bool last;        // the tween's final value
};

class TweenTrack {
public:
    TweenTrack() = default;
    TweenTrack(const TweenTrack&) = delete;
    TweenTrack& operator=(const TweenTrack&) = delete;
    virtual ~TweenTrack() = default;

    virtual void Begin() = 0;
    virtual void Apply(const TweenStep& step) = 0;
};

}  // namespace engine
