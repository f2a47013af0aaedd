#pragma once
// An engine service that takes part in the frame (tweens, physics, widgets, animators, audio,
// drawing). Each is created on first use and then called at its points of every frame.
#include <cstddef>

namespace engine {

class Engine;

class EngineSystem {
public:
    explicit EngineSystem(Engine& engine) : engine_(engine) {}
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;
    virtual ~EngineSystem() = default;

    // Step 1: after this frame's input has arrived.
    virtual void AfterInput() {}
    // Step 2: after the FixedUpdate calls of each fixed step.
    virtual void AfterFixedStep() {}
    // Step 3: after the Update calls.
    virtual void AfterUpdate() {}
    // Step 5.
    virtual void Tweens() {}
    // Step 6.
    virtual void Draw() {}
    // Step 7, before deferred destroys and scene loads.
    virtual void EndOfFrame() {}

protected:
    Engine& engine() const { return engine_; }

private:
    Engine& engine_;
};

namespace detail {
std::size_t NextSystemSlot();
template <class T>
std::size_t SystemSlot() {
    static const std::size_t slot = NextSystemSlot();
    return slot;
}
}  // namespace detail

}  // namespace engine
