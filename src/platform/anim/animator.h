#pragma once
// Plays a content-supplied state machine on its object: named parameters set by the game pick
// the transitions, and each frame the current state of every layer poses the object.
//
// Parameters must be declared by the controller. Setting an unknown name (or one of another
// type) changes nothing and reading it gives false or 0, so a typo never stops the game.
// Parameters keep their values while the animator is disabled; enabling it puts every layer
// back in its default state at time 0, which replays an entrance on each showing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/component.h"

namespace engine {

class Animator final : public Copyable<Animator> {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    // Advance on unscaled time, so the animator runs on while the game's time scale is 0.
    bool unscaledTime = false;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or until reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Jumps to `state` of `layer` at `normalizedTime`; an unknown state or layer is ignored.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    // Empty when the layer has no state (no controller, no such layer).
    const std::string& currentStateName(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return currentStateName(layer) == state; }

    // One frame of `deltaTime` seconds for every layer: time runs on, then at most one
    // transition is taken, then the state's pose is applied. The AnimatorSystem calls it.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        bool on = false;
        int whole = 0;
        float number = 0;
    };
    struct LayerPlayback {
        // Index into the layer's states (-1: none); indexes, not pointers, so a controller
        // that content changes after the fact cannot leave the animator dangling.
        int state = -1;
        // Normalized; double so a long-running loop keeps its precision.
        double time = 0;
    };

    // Takes up the controller when it was assigned or replaced since the last call.
    void Bind();
    void EnterDefaultStates();
    // Index of the parameter `name` of `type` in `c`, or -1.
    static int IndexOf(const AnimatorController* c, std::string_view name, AnimatorParameterType type);
    static Value DefaultOf(const AnimatorParameter& p);
    Value* Write(std::string_view name, AnimatorParameterType type);
    Value Read(std::string_view name, AnimatorParameterType type) const;
    // The playing state of `layer`, or null.
    const AnimatorState* StateOf(std::size_t layer) const;
    bool Holds(const AnimatorCondition& condition) const;
    const AnimatorTransition* ChooseTransition(const AnimatorLayer& layer, const LayerPlayback& playback) const;
    bool Ready(const AnimatorTransition& transition, const LayerPlayback& playback) const;

    std::shared_ptr<const AnimatorController> bound_;
    std::vector<Value> values_;
    std::vector<LayerPlayback> layers_;
};

}  // namespace engine
