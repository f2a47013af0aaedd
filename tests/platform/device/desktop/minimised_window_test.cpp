#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdlib>

#include "desktop_fixture.h"
#include "platform/device/desktop/openal_audio.h"

namespace engine::test {
namespace {

// A minimised window stands still and silent, then carries on from the same moment: the
// window system's iconify call is made as it would make it.
class MinimisedWindowTest : public DesktopTest {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        DesktopOptions o = Offscreen(200, 300);
        o.offscreen = false;
        o.window.visible = false;
        o.vsync = false;
        o.audio = true;
        Open(o);
    }
    void Iconify(bool on) { DesktopWindow::IconifyCallback(device_->window().handle(), on ? GLFW_TRUE : GLFW_FALSE); }
};

TEST_F(MinimisedWindowTest, NoFramesOrSoundWhileMinimisedAndAnOrdinaryFrameAfter) {
    if (!device_) return;
    device_->RunFrame(0.02f);
    double time = engine_.time().unscaledTime();
    auto frames = engine_.time().frameCount();

    Iconify(true);
    EXPECT_TRUE(device_->paused());
    if (OpenAlAudio* audio = device_->audio()) {
        EXPECT_TRUE(audio->paused());
    }
    for (int i = 0; i < 5; ++i) device_->RunFrame(0.05f);
    EXPECT_EQ(engine_.time().frameCount(), frames);
    EXPECT_EQ(engine_.time().unscaledTime(), time);

    Iconify(false);
    EXPECT_FALSE(device_->paused());
    if (OpenAlAudio* audio = device_->audio()) {
        EXPECT_FALSE(audio->paused());
    }
    // The time away is not played: the first frame back is an ordinary one.
    EXPECT_FLOAT_EQ(device_->NextFrameTime(), static_cast<float>(FrameClock::kFirstStep));
    device_->RunFrame(0.02f);
    EXPECT_EQ(engine_.time().frameCount(), frames + 1);
}

}  // namespace
}  // namespace engine::test
