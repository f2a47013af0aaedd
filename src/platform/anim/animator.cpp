/*
 * Runs one state machine per layer over a shared set of parameter values. Setters, Play and
 * Advance first call Bind, which rebuilds values_ and layers_ when the controller pointer has
 * changed, so their indexes match that controller's parameters and layers. Advance moves a layer's
 * time on, lets ChooseTransition test the conditions through Ready and Holds, switches state if
 * one passes, then calls the pose function. Enabling resets the layers but not the values, and
 * registers the animator with the AnimatorSystem.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator_system.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The clamp is done in double because
// float cannot hold 2147483647 exactly; NaN and infinities give 0.
int ToWhole(float value) {
    if (!std::isfinite(value)) return 0;
    double clamped = std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0);
    return static_cast<int>(std::lround(clamped));
}

bool IsSwitch(AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}

// A looping state at time 2.25 is posed at 0.25, a non-looping one at 1.4 stays at 1.
float PoseTime(const AnimatorState& state, double time) {
    if (state.loop) return static_cast<float>(time - std::floor(time));
    return static_cast<float>(std::clamp(time, 0.0, 1.0));
}

}  // namespace

void Animator::Bind() {
    // Compares pointers only, so editing the same controller in place does not reset anything.
    if (bound_ == controller) return;
    bound_ = controller;
    values_.clear();
    if (bound_)
        for (const AnimatorParameter& p : bound_->parameters) values_.push_back(DefaultOf(p));
    EnterDefaultStates();
}

void Animator::EnterDefaultStates() {
    layers_.clear();
    if (!bound_) return;
    // A layer without states gets index -1, which StateOf turns into null.
    for (const AnimatorLayer& layer : bound_->layers) layers_.push_back({layer.DefaultStateIndex(), 0});
}

int Animator::IndexOf(const AnimatorController* c, std::string_view name, AnimatorParameterType type) {
    int i = c ? c->FindParameter(name) : -1;
    return i >= 0 && c->parameters[static_cast<std::size_t>(i)].type == type ? i : -1;
}

// Fills all three forms, of which the accessors use the one for the declared type: 2.5 becomes
// true, 3 and 2.5.
Animator::Value Animator::DefaultOf(const AnimatorParameter& p) {
    return {p.defaultValue != 0, ToWhole(p.defaultValue), p.defaultValue};
}

Animator::Value* Animator::Write(std::string_view name, AnimatorParameterType type) {
    Bind();
    // An index of -1 becomes the largest size_t, so the single bound check below also rejects
    // unknown names.
    auto i = static_cast<std::size_t>(IndexOf(bound_.get(), name, type));
    return i < values_.size() ? &values_[i] : nullptr;
}

Animator::Value Animator::Read(std::string_view name, AnimatorParameterType type) const {
    if (bound_ == controller) {
        auto i = static_cast<std::size_t>(IndexOf(bound_.get(), name, type));
        return i < values_.size() ? values_[i] : Value{};
    }
    // Not taken up yet (set since the last enable): the controller's defaults.
    int i = IndexOf(controller.get(), name, type);
    return i < 0 ? Value{} : DefaultOf(controller->parameters[static_cast<std::size_t>(i)]);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Write(name, AnimatorParameterType::Bool)) v->on = value;
}
bool Animator::GetBool(std::string_view name) const {
    return Read(name, AnimatorParameterType::Bool).on;
}
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Write(name, AnimatorParameterType::Trigger)) v->on = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Write(name, AnimatorParameterType::Trigger)) v->on = false;
}
bool Animator::GetTrigger(std::string_view name) const {
    return Read(name, AnimatorParameterType::Trigger).on;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Write(name, AnimatorParameterType::Float)) v->number = value;
}
float Animator::GetFloat(std::string_view name) const {
    return Read(name, AnimatorParameterType::Float).number;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Write(name, AnimatorParameterType::Int)) v->whole = value;
}
int Animator::GetInteger(std::string_view name) const {
    return Read(name, AnimatorParameterType::Int).whole;
}

// Binding first keeps a newly assigned controller from wiping this jump later. A jump made while
// disabled is still lost, since OnEnable enters the default states.
void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Bind();
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return;
    auto index = static_cast<std::size_t>(layer);
    if (index >= bound_->layers.size()) return;
    if (int s = bound_->layers[index].StateIndex(state); s >= 0) layers_[index] = {s, normalizedTime};
}

const std::string& Animator::currentStateName(int layer) const {
    // Gives the returned reference something to point to when there is no state.
    static const std::string none;
    const AnimatorState* s = layer < 0 ? nullptr : StateOf(static_cast<std::size_t>(layer));
    return s ? s->name : none;
}

// Not wrapped or clamped: a loop halfway through its third round reports 2.5.
float Animator::normalizedTime(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0;
    return static_cast<float>(layers_[static_cast<std::size_t>(layer)].time);
}

const AnimatorState* Animator::StateOf(std::size_t layer) const {
    if (!bound_ || layer >= layers_.size() || layer >= bound_->layers.size()) return nullptr;
    const auto& states = bound_->layers[layer].states;
    auto i = static_cast<std::size_t>(layers_[layer].state);
    return i < states.size() ? &states[i] : nullptr;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    auto i = static_cast<std::size_t>(bound_->FindParameter(c.parameter));
    // An undeclared parameter fails the condition, even for IfNot.
    if (i >= values_.size()) return false;
    AnimatorParameterType type = bound_->parameters[i].type;
    const Value& v = values_[i];
    using Mode = AnimatorCondition::Mode;
    if (c.mode == Mode::If || c.mode == Mode::IfNot) return IsSwitch(type) && v.on == (c.mode == Mode::If);
    if (IsSwitch(type)) return false;
    // Double holds any 32-bit int exactly, so large whole numbers compare without rounding.
    double x = type == AnimatorParameterType::Int ? static_cast<double>(v.whole) : static_cast<double>(v.number);
    double t = c.threshold;
    switch (c.mode) {
        case Mode::Greater:
            return x > t;
        case Mode::Less:
            return x < t;
        case Mode::Equals:
            return x == t;
        case Mode::NotEqual:
            return x != t;
        default:
            return false;
    }
}

bool Animator::Ready(const AnimatorTransition& t, const LayerPlayback& playback) const {
    // Uses the unwrapped time, so an exit time of 1.5 waits for the middle of the second loop.
    // With no conditions, the exit time alone decides.
    if (t.exitTime && playback.time < *t.exitTime) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); });
}

// Needs a valid playback.state, which Advance ensures through StateOf.
const AnimatorTransition* Animator::ChooseTransition(const AnimatorLayer& layer, const LayerPlayback& playback) const {
    const std::string& current = layer.states[static_cast<std::size_t>(playback.state)].name;
    for (const AnimatorTransition& t : layer.transitions) {
        if (!t.from.empty() || layer.StateIndex(t.to) < 0) continue;
        if (t.to == current && !t.canTransitionToSelf) continue;
        if (Ready(t, playback)) return &t;
    }
    // A transition that names its own state as both ends is allowed here without
    // canTransitionToSelf.
    for (const AnimatorTransition& t : layer.transitions)
        if (t.from == current && layer.StateIndex(t.to) >= 0 && Ready(t, playback)) return &t;
    return nullptr;
}

void Animator::Advance(float deltaTime) {
    Bind();
    // Pose functions may replace the controller or destroy this object: hold the controller
    // being played and stop as soon as either happens.
    std::shared_ptr<const AnimatorController> playing = bound_;
    Ref<Animator> self(this);
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        const AnimatorState* state = StateOf(li);
        if (!state) continue;
        const AnimatorLayer& layer = playing->layers[li];
        LayerPlayback& pb = layers_[li];
        // With a length of 0.5 s and a state speed of 2, a 0.1 s frame adds 0.4. A state without
        // length counts as fully played at once, so exit times up to 1 pass.
        if (state->length > 0)
            pb.time += static_cast<double>(deltaTime) * speed * state->speed / state->length;
        else
            pb.time = std::max(pb.time, 1.0);
        if (const AnimatorTransition* t = ChooseTransition(layer, pb)) {
            // Cleared before the next layer is looked at, so when two layers test the same
            // trigger, the earlier one takes it.
            for (const AnimatorCondition& c : t->conditions) {
                auto i = static_cast<std::size_t>(IndexOf(playing.get(), c.parameter, AnimatorParameterType::Trigger));
                if (i < values_.size()) values_[i].on = false;
            }
            // Time beyond the exit point is dropped, and the new state is posed at 0 in this same
            // frame.
            pb = {layer.StateIndex(t->to), 0};
            state = StateOf(li);
        }
        if (state->pose) state->pose(object(), PoseTime(*state, pb.time));
        // Merely assigning controller leaves bound_ alone until something calls Bind, so the
        // remaining layers then finish the frame on the old one.
        if (!self || bound_ != playing) return;
    }
}

void Animator::OnEnable() {
    Bind();
    // Needed as well, because Bind does nothing when the controller is unchanged.
    EnterDefaultStates();
    engine().System<AnimatorSystem>().animators().Add(*this);
}

void Animator::OnDisable() {
    engine().System<AnimatorSystem>().animators().Remove(*this);
}

}  // namespace engine
