#pragma once
// A simple particle emitter (smoke, sparkles): particles start at the emitter, fly with a start
// speed under gravity, blend from a start to an end colour and die at the end of their lifetime.
// They live in world space, so moving the emitter leaves a trail. Randomness comes from the
// engine's seeded source, so a seed replays the same particles.
#include <cstddef>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace engine {

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color{};
};

class ParticleSystem final : public Copyable<ParticleSystem> {
public:
    enum class Shape {
        // Directions within `coneAngle` of the emitter's forward (+z) axis, from a disc of
        // `radius` across that axis.
        Cone,
        // Directions all around, from inside a ball of `radius`.
        Sphere,
    };

    // Emission.
    float emissionRate = 10;  // particles per second while emitting
    int burstCount = 0;       // particles emitted at once by Play()
    float duration = 0;       // seconds of emission after Play(); 0 emits until Stop()
    bool playOnAwake = true;  // Play() whenever the system is enabled
    int maxParticles = 1000;  // emission waits while this many are alive
    // Each particle.
    float lifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    Color startColor;
    Color endColor;
    Vec3 gravity;  // world units per second²
    Shape shape = Shape::Cone;
    float coneAngle = 25;  // degrees
    float radius = 0;      // world units

    // (Re)starts emission and fires the burst; nothing while the emitter is hidden or disabled.
    void Play();
    // Stops emitting; the particles alive live out their lifetime.
    void Stop();
    bool isEmitting() const { return emitting_; }
    // Emitting or still showing particles.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    // Removes every particle at once.
    void Clear() { particles_.clear(); }
    // Emits `count` particles now (fewer when the cap is reached; none while hidden).
    void Emit(int count);

    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }

    // One frame of `deltaTime` seconds: ages, moves and removes particles, then emits. The
    // ParticleSimulation calls it.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool emitting_ = false;
    float emittedFor_ = 0;
    float emissionDebt_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
