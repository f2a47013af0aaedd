#pragma once
// The level timer on a HUD label: counts down from `totalseconds` in fixed physics steps while
// the game is not paused, shows the time left (pulsing in the last five seconds), and measures
// the time spent, which the score screens read.
#include <chrono>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace BaseGame {

class Timer final : public engine::CopyableBehaviour<Timer> {
public:
    using Seconds = std::chrono::seconds;

    engine::Ref<engine::Text> _timerTxt;
    static inline engine::Ref<Timer> Instance;
    int totalseconds = 60;
    // Seconds counted since the timer object was created. Kept in double so that whole fixed
    // steps add up without drift: 625 steps of 0.02 s read 12.5 s, not 12.5001 s.
    static inline double timeSpend = 1.0;
    Seconds ts{0};
    bool timerActive = false;
    Seconds _newTime{0};
    engine::TweenHandle tw;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void StartTimer();
    void StopTimer();
    static int TimeSpent();
    // The time spent in whole seconds as the score screens show it, without the log line.
    static int TimeSpentWhole();

    // Minutes (whole hours dropped) and seconds, two digits each, without a sign: 65 s read
    // "01:05", 3,661 s "01:01".
    static std::string Format(Seconds time);

    void RemapRefs(const engine::RefRemap& map) override { map(_timerTxt); }

private:
    void CountdownStep();
    void Pulse();
};

}  // namespace BaseGame
