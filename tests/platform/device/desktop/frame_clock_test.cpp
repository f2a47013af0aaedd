#include "platform/device/desktop/frame_clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameClock, MeasuresFramesButCapsLongStalls) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(clock.Tick(100.0), static_cast<float>(FrameClock::kFirstStep));
    EXPECT_FLOAT_EQ(clock.Tick(100.016), 0.016f);
    // The window was dragged for two seconds: one capped step, then back to normal.
    EXPECT_FLOAT_EQ(clock.Tick(102.016), static_cast<float>(FrameClock::kMaxStep));
    EXPECT_NEAR(clock.Tick(102.026), 0.01f, 1e-6f);
    // A clock that jumps back counts as an ordinary frame, never a negative one.
    EXPECT_FLOAT_EQ(clock.Tick(50.0), static_cast<float>(FrameClock::kFirstStep));
}

}  // namespace
}  // namespace engine
