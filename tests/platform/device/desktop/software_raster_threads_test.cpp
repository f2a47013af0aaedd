#include "platform/device/desktop/software_raster_threads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "desktop_fixture.h"
#include "platform/device/desktop/gl_api.h"

namespace engine::test {
namespace {

// The software rasteriser's own threads in this process, by the names it gives them.
int RasteriserThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("llvmpipe", 0) == 0) ++count;
    }
    return count;
}

// Sets the variable (or takes it away) for one test and puts back what was there.
class ThreadsVariable {
public:
    explicit ThreadsVariable(std::optional<std::string> value) {
        if (const char* was = std::getenv(kSoftwareRasterThreadsVariable)) saved_ = was;
        if (value)
            setenv(kSoftwareRasterThreadsVariable, value->c_str(), 1);
        else
            unsetenv(kSoftwareRasterThreadsVariable);
    }
    ThreadsVariable(const ThreadsVariable&) = delete;
    ThreadsVariable& operator=(const ThreadsVariable&) = delete;
    ~ThreadsVariable() {
        if (saved_)
            setenv(kSoftwareRasterThreadsVariable, saved_->c_str(), 1);
        else
            unsetenv(kSoftwareRasterThreadsVariable);
    }

private:
    std::optional<std::string> saved_;
};

class SoftwareRasterThreadsTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {};

// Unset, the device asks the driver to shade in the game's own thread (no threads of its own);
// a number the user set is the one used.
TEST_P(SoftwareRasterThreadsTest, TheDriverShadesInAsManyThreadsAsAsked) {
    const char* given = GetParam();
    ThreadsVariable variable(*given ? std::optional<std::string>(given) : std::nullopt);
    Open();
    if (!device_) return;
    const auto* renderer = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
    if (!renderer || std::string(renderer).find("llvmpipe") == std::string::npos)
        GTEST_SKIP() << "not the software rasteriser: " << (renderer ? renderer : "none");
    const int expected = *given ? std::atoi(given) : std::atoi(kSoftwareRasterThreads);
    EXPECT_EQ(RasteriserThreads(), expected);
    EXPECT_STREQ(std::getenv(kSoftwareRasterThreadsVariable), *given ? given : kSoftwareRasterThreads);
}

INSTANTIATE_TEST_SUITE_P(UnsetOrSet, SoftwareRasterThreadsTest, ::testing::Values("", "3"));

}  // namespace
}  // namespace engine::test
