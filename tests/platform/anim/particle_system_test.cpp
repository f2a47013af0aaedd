/*
 * Drives a particle emitter through a real engine in fixed steps and checks its counts, positions,
 * velocities and colours. The fixture hands out emitters on inactive objects, so a test can finish
 * its settings before SetActive(true) fires play-on-awake, and Run then advances the shared
 * engine. The replay check builds its own seeded engines, because it has to compare separate runs.
 */
#include "platform/anim/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/engine.h"

namespace engine {
namespace {

// Seconds per frame: ten frames make one second, so at 10 particles a second a frame adds exactly
// one.
constexpr float kFrame = 0.1f;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& Make() {
        auto& o = engine.CreateObject("smoke", nullptr, false);
        auto& p = o.AddComponent<ParticleSystem>();
        // Far longer than these tests run, so a count equals the number emitted unless a test
        // shortens the life.
        p.lifetime = 100;
        return p;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    Engine engine;
};

TEST_F(ParticleSystemTest, PlayOnAwakeEmitsAtTheRatePlusTheBurst) {
    ParticleSystem& p = Make();
    p.emissionRate = 30;
    p.burstCount = 4;
    p.object().SetActive(true);
    EXPECT_TRUE(p.isEmitting());
    EXPECT_EQ(p.particleCount(), 4u);
    Run(20);
    EXPECT_EQ(p.particleCount(), 4u + 60u);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheParticlesLiveOut) {
    ParticleSystem& p = Make();
    p.emissionRate = 20;
    p.lifetime = 0.5f;
    p.object().SetActive(true);
    Run(10);
    std::size_t alive = p.particleCount();
    // At 20 a second and a 0.5 s life, about 10 are alive once births and deaths balance.
    EXPECT_GT(alive, 5u);
    p.Stop();
    EXPECT_FALSE(p.isEmitting());
    EXPECT_TRUE(p.isAlive());
    engine.Frame(kFrame);
    EXPECT_GT(p.particleCount(), 0u);
    EXPECT_LE(p.particleCount(), alive);
    Run(5);
    EXPECT_EQ(p.particleCount(), 0u);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleSystemTest, NothingRunsUntilPlayedWhenNotPlayingOnAwake) {
    ParticleSystem& p = Make();
    p.playOnAwake = false;
    p.object().SetActive(true);
    Run(5);
    EXPECT_FALSE(p.isEmitting());
    EXPECT_EQ(p.particleCount(), 0u);
    p.Play();
    Run(5);
    // Half a second gives 5 only with a default rate of 10 a second and no default burst.
    EXPECT_EQ(p.particleCount(), 5u);
}

TEST_F(ParticleSystemTest, AHiddenEmitterDoesNotStart) {
    ParticleSystem& p = Make();
    p.playOnAwake = false;
    p.burstCount = 3;
    p.Play();
    p.Emit(5);
    EXPECT_FALSE(p.isEmitting());
    EXPECT_EQ(p.particleCount(), 0u);
    p.object().SetActive(true);
    p.SetEnabled(false);
    p.Play();
    EXPECT_FALSE(p.isEmitting());
    p.SetEnabled(true);
    // The refused Play calls are not kept for later: with playOnAwake off, enabling brings neither
    // burst nor rate.
    Run(3);
    EXPECT_EQ(p.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, DurationEndsEmissionOnItsOwn) {
    ParticleSystem& p = Make();
    p.emissionRate = 10;
    p.duration = 1;
    p.object().SetActive(true);
    Run(30);
    EXPECT_FALSE(p.isEmitting());
    EXPECT_EQ(p.particleCount(), 10u);
}

TEST_F(ParticleSystemTest, TheCapHoldsWhateverTheRate) {
    ParticleSystem& p = Make();
    p.maxParticles = 25;
    p.burstCount = 1000;
    // One frame of this asks for about 1e29 particles, more than a 64-bit integer holds, so the
    // cap has to apply before any conversion to a count.
    p.emissionRate = 1e30f;
    p.object().SetActive(true);
    EXPECT_EQ(p.particleCount(), 25u);
    Run(3);
    EXPECT_EQ(p.particleCount(), 25u);
    // A negative cap acts as zero; Clear drops the 25 existing particles so the last count shows
    // new emission alone.
    p.maxParticles = -3;
    p.Clear();
    Run(3);
    EXPECT_EQ(p.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheEmitterAndFallWhileTheirColourBlends) {
    ParticleSystem& p = Make();
    p.object().SetLocalPosition({1, 2, 3});
    p.object().SetLocalEulerAngles({0, 90, 0});  // forward is now +x
    p.emissionRate = 0;
    p.burstCount = 1;
    p.coneAngle = 0;
    p.startSpeed = 2;
    p.lifetime = 2;
    p.gravity = {0, -1, 0};
    p.startColor = {1, 0, 0, 1};
    p.endColor = {0, 0, 1, 0};
    p.object().SetActive(true);
    Run(10);
    ASSERT_EQ(p.particleCount(), 1u);
    const Particle& q = p.particles()[0];
    // After 1 s at speed 2 along +x, x is 1 + 2 = 3 and z is unchanged. That is half of the 2 s
    // life, so red, blue and alpha all stand at 0.5.
    EXPECT_NEAR(q.position.x, 3, 1e-4f);
    EXPECT_LT(q.position.y, 2);
    EXPECT_NEAR(q.position.z, 3, 1e-4f);
    EXPECT_NEAR(q.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(q.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, ShapesBoundWhereParticlesStartAndHead) {
    ParticleSystem& cone = Make();
    cone.burstCount = 200;
    cone.coneAngle = 30;
    cone.radius = 0.5f;
    ParticleSystem& ball = Make();
    ball.shape = ParticleSystem::Shape::Sphere;
    ball.burstCount = 200;
    ball.radius = 2;
    cone.object().SetActive(true);
    ball.object().SetActive(true);
    // No frame runs, so the bursts are seen as they start. velocity.z / Length is the cosine of
    // the angle to +z; within 30 degrees it is at least about 0.866.
    float cosLimit = std::cos(30 * 3.14159265f / 180);
    for (const Particle& q : cone.particles()) {
        EXPECT_GE(q.velocity.z / q.velocity.Length(), cosLimit - 1e-4f);
        EXPECT_LE(Vec3(q.position.x, q.position.y, 0).Length(), 0.5f + 1e-4f);
        EXPECT_FLOAT_EQ(q.position.z, 0);
    }
    int backwards = 0;
    for (const Particle& q : ball.particles()) {
        EXPECT_LE(q.position.Length(), 2 + 1e-4f);
        // Adds 0 or 1. Evenly spread directions would give about 100 of 200, so the bound of 50
        // leaves room for chance.
        backwards += q.velocity.z < 0;
    }
    EXPECT_GT(backwards, 50);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesAndDisablingClears) {
    ParticleSystem& p = Make();
    p.emissionRate = 10;
    p.object().SetActive(true);
    Run(5);
    engine.time().SetTimeScale(0);
    Vec3 before = p.particles()[0].position;
    Run(5);
    EXPECT_EQ(p.particleCount(), 5u);
    EXPECT_EQ(p.particles()[0].position, before);
    p.object().SetActive(false);
    EXPECT_EQ(p.particleCount(), 0u);
    EXPECT_FALSE(p.isEmitting());
}

std::vector<Vec3> Positions(std::uint64_t seed) {
    Engine engine(seed);
    auto& o = engine.CreateObject("sparks");
    auto& p = o.AddComponent<ParticleSystem>();
    p.shape = ParticleSystem::Shape::Sphere;
    p.radius = 1;
    p.emissionRate = 50;
    for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
    // Copied out because the local engine and its particles are gone on return.
    std::vector<Vec3> out;
    for (const Particle& q : p.particles()) out.push_back(q.position);
    return out;
}

TEST(ParticleSystemSeed, TheSameSeedReplaysTheSameParticles) {
    auto a = Positions(7), b = Positions(7), c = Positions(8);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace engine
