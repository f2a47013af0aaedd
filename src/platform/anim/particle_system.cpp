#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/particle_simulation.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

Color Blend(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A direction within `halfAngle` degrees of +z, uniform over the cap of the unit sphere.
Vec3 DirectionInCone(Random& random, float halfAngle) {
    float maxAngle = std::clamp(halfAngle, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180;
    float cosTheta = random.Range(std::cos(maxAngle), 1.0f);
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

// A point of the unit disc across the z axis.
Vec3 PointInDisc(Random& random) {
    float r = std::sqrt(random.Value());
    float phi = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {r * std::cos(phi), r * std::sin(phi), 0};
}

}  // namespace

void ParticleSystem::Play() {
    // A hidden emitter does not start; it starts on showing when it plays on awake.
    if (!isActiveAndEnabled()) return;
    emitting_ = true;
    emittedFor_ = 0;
    emissionDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Emit(int count) {
    int room = maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0 || !isActiveAndEnabled()) return;
    Random& random = engine().random();
    const SceneObject& emitter = object();
    Vec3 origin = emitter.position();
    Quat turn = emitter.rotation();
    for (int i = 0; i < count; ++i) {
        Vec3 offset, direction;
        if (shape == Shape::Cone) {
            offset = PointInDisc(random) * radius;
            direction = DirectionInCone(random, coneAngle);
        } else {
            offset = random.InsideUnitSphere() * radius;
            direction = DirectionInCone(random, 180);
        }
        Particle p;
        p.position = origin + turn * offset;
        p.velocity = turn * direction * startSpeed;
        p.lifetime = lifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!(deltaTime > 0)) return;
    for (Particle& p : particles_) p.age += deltaTime;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& p : particles_) {
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        p.color = Blend(startColor, endColor, p.age / p.lifetime);
    }
    if (!emitting_) return;
    float span = deltaTime;
    if (duration > 0) {
        span = std::min(deltaTime, duration - emittedFor_);
        if (emittedFor_ + deltaTime >= duration) emitting_ = false;
    }
    emittedFor_ += deltaTime;
    // The debt is capped so an absurd rate cannot overflow the count it turns into.
    float rate = emissionRate > 0 ? emissionRate : 0;
    emissionDebt_ = std::min(emissionDebt_ + rate * span, static_cast<float>(std::max(maxParticles, 0)) + 1);
    // The small allowance keeps frame times that add up to a hair under a whole second (ten
    // frames of 0.1 s in floats) from losing the particle due at its end.
    float whole = std::floor(emissionDebt_ + 1e-4f);
    emissionDebt_ -= whole;
    Emit(static_cast<int>(whole));
}

void ParticleSystem::OnEnable() {
    engine().System<ParticleSimulation>().systems().Add(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    engine().System<ParticleSimulation>().systems().Remove(*this);
    // A hidden emitter shows nothing when it comes back.
    emitting_ = false;
    particles_.clear();
}

}  // namespace engine
