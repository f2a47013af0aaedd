#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <cstdlib>

#include "platform/device/desktop/desktop_device.h"

namespace engine {
namespace {

// Takes a variable out of the environment for one test and puts it back, so the tests after it
// in the same process still find their display.
class WithoutVariable {
public:
    explicit WithoutVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    WithoutVariable(const WithoutVariable&) = delete;
    WithoutVariable& operator=(const WithoutVariable&) = delete;
    ~WithoutVariable() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(NoDisplay, IsAClearErrorInsteadOfACrash) {
    WithoutVariable noX("DISPLAY");
    WithoutVariable noWayland("WAYLAND_DISPLAY");
    Engine engine;
    auto device = DesktopDevice::Create(engine, {});
    ASSERT_FALSE(device);
    EXPECT_EQ(device.error().rfind("no display: ", 0), 0u) << device.error();
    EXPECT_EQ(engine.FindSystem<GlRenderer>(), nullptr) << "nothing half made is left behind";
}

}  // namespace
}  // namespace engine
