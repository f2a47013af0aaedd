/*
 * Counts a level's time in fixed steps and shows what is left of it. While the timer is active and
 * the game is not paused, each step adds to timeSpend, takes the rounded sum from the limit in ts
 * and, at zero, ends both the timer and active play. StartTimer sets the limit again but leaves
 * timeSpend running on from Awake.
 */
#include "flow/timer.h"

#include <cstdio>
#include <cstdlib>

#include "flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/rounding.h"
#include "platform/tween/tweens.h"

namespace BaseGame {
namespace {
constexpr Timer::Seconds kPulseFrom{5};
constexpr float kPulsePunch = 0.4f;
constexpr float kPulseSeconds = 0.3f;

// Read to the nearest float first, so a count that is a half in float is a half here too.
int WholeSeconds(double seconds) { return engine::RoundHalfToEven(static_cast<float>(seconds)); }
}  // namespace

void Timer::Awake() { timeSpend = 0; }

void Timer::Start() {
    Instance = engine::Ref<Timer>(this);
    _timerTxt = engine::Ref<engine::Text>(object().GetComponent<engine::Text>());
    ts = Seconds(totalseconds);
    timerActive = true;
}

void Timer::FixedUpdate() {
    if (timerActive && !GameManager::isPause) CountdownStep();
}

void Timer::StartTimer() {
    ts = Seconds(totalseconds);
    timerActive = true;
}

void Timer::StopTimer() { timerActive = false; }

int Timer::TimeSpent() {
    engine::Engine::Current().log().Info("TimeSpent ", static_cast<float>(timeSpend));
    return TimeSpentWhole();
}

int Timer::TimeSpentWhole() { return WholeSeconds(timeSpend); }

std::string Timer::Format(Seconds time) {
    long long total = time.count();
    // The remainders keep both parts below 60, so the text always fits the buffer; -5 s reads
    // "00:05".
    long long minutes = std::llabs(total / 60 % 60), seconds = std::llabs(total % 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
    return text;
}

void Timer::CountdownStep() {
    // In a fixed step the frame time is the step's length in game time.
    timeSpend += engine().time().deltaTime();
    // Rounding shifts the display by up to half a second: with a limit of 60, 59.5 s spent round
    // to 60, and the countdown ends there.
    _newTime = ts - Seconds(WholeSeconds(timeSpend));
    if (_timerTxt) _timerTxt->text = Format(_newTime);
    if (_newTime <= Seconds(0)) {
        timerActive = false;
        GameManager::gameActive = false;
    }
    // A pulse still running blocks the next one, so the punches do not pile up on the label's
    // scale.
    if (_newTime <= kPulseFrom && !tw.IsActive()) Pulse();
}

void Timer::Pulse() {
    engine::Vec3 punch{kPulsePunch, kPulsePunch, kPulsePunch};
    tw = engine::PunchScale(object(), punch, kPulseSeconds, 1, 1).SetEase(engine::Ease::InBack).Handle();
}

}  // namespace BaseGame
