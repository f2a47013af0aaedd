#pragma once
// What an animator can do, supplied by content and shared by every animator that uses it: the
// parameters with their defaults, and per layer the states (each with a pose function that moves
// the animator's object) and the transitions between them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

enum class AnimatorParameterType { Bool, Trigger, Float, Int };

// Every member has a default, so content can name only the fields it sets (designated
// initializers) without warnings.
struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // Starting value: non-zero is true for bools; ints take it as a whole number.
    float defaultValue = 0;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter{};
    float threshold = 0;

    // A bool that is true, or a trigger that is set.
    static AnimatorCondition If(std::string parameter) { return {Mode::If, std::move(parameter), 0}; }
    static AnimatorCondition IfNot(std::string parameter) { return {Mode::IfNot, std::move(parameter), 0}; }
    static AnimatorCondition Greater(std::string parameter, float threshold) {
        return {Mode::Greater, std::move(parameter), threshold};
    }
    static AnimatorCondition Less(std::string parameter, float threshold) {
        return {Mode::Less, std::move(parameter), threshold};
    }
    static AnimatorCondition Equals(std::string parameter, float threshold) {
        return {Mode::Equals, std::move(parameter), threshold};
    }
    static AnimatorCondition NotEqual(std::string parameter, float threshold) {
        return {Mode::NotEqual, std::move(parameter), threshold};
    }
};

struct AnimatorState {
    std::string name{};
    // Seconds for normalized time to run from 0 to 1 at speed 1.
    float length = 1;
    bool loop = false;
    float speed = 1;
    // Sets the object's pose for a normalized time in [0, 1]; may be empty for a state that
    // only waits.
    std::function<void(SceneObject&, float normalizedTime)> pose{};
};

// Transitions switch at once (no cross-fade): the next state's pose starts at its time 0.
struct AnimatorTransition {
    // Empty: from any state.
    std::string from{};
    std::string to{};
    // All must hold. The triggers among them are consumed when the transition is taken.
    std::vector<AnimatorCondition> conditions{};
    // The transition waits until `from` has played this far (normalized; above 1 for later loops).
    std::optional<float> exitTime{};
    // An any-state transition normally skips the state it leads to, so a held bool does not
    // restart it every frame; set this for a trigger that should replay the state.
    bool canTransitionToSelf = false;
};

struct AnimatorLayer {
    std::string name{};
    // The state entered when the animator is enabled; the first state when empty or unknown.
    std::string defaultState{};
    std::vector<AnimatorState> states{};
    // Any-state transitions are tried before the current state's, each group in order.
    std::vector<AnimatorTransition> transitions{};

    // Index into `states`, or -1.
    int StateIndex(std::string_view stateName) const;
    int DefaultStateIndex() const;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};

    // Index into `parameters`, or -1.
    int FindParameter(std::string_view name) const;
};

}  // namespace engine
