#include "platform/device/desktop/freed_memory_return.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "desktop_fixture.h"

namespace engine::test {
namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Megabytes in small blocks, written to and freed, with one block kept after them so the C
// library cannot give them back on its own by shrinking its heap from the top.
class FreedBlocks {
public:
    static constexpr double kMegabytes = 32;
    FreedBlocks() {
        constexpr std::size_t kBlock = 8 * 1024;
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < static_cast<std::size_t>(kMegabytes) * 1024 * 1024 / kBlock; ++i) {
            blocks.push_back(std::malloc(kBlock));
            std::memset(blocks.back(), 1, kBlock);
            // So the compiler cannot leave out blocks that nothing reads.
            asm volatile("" : : "r"(blocks.back()) : "memory");
        }
        guard_ = blocks.back();
        blocks.pop_back();
        for (void* b : blocks) std::free(b);
    }
    FreedBlocks(const FreedBlocks&) = delete;
    FreedBlocks& operator=(const FreedBlocks&) = delete;
    ~FreedBlocks() { std::free(guard_); }

private:
    void* guard_;
};

class FreedMemoryReturnTest : public DesktopTest {};

// What a scene's building freed goes back to the system once its first frames are drawn, and
// what frames free later goes back every so many frames, not on every frame.
TEST_F(FreedMemoryReturnTest, FreedMemoryGoesBackAFewFramesAfterASceneLoadAndThenNowAndThen) {
    Open();
    if (!device_) return;
    engine_.scenes().Add("empty", [](Engine&) {});
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) device_->RunFrame(0.02f);
    };
    const double kept = FreedBlocks::kMegabytes / 4, given = FreedBlocks::kMegabytes * 3 / 4;
    frames(FreedMemoryReturn::kSettleFrames);
    {
        FreedBlocks freed;
        const double held = ResidentMegabytes();
        frames(FreedMemoryReturn::kSettleFrames + 1);
        EXPECT_GT(ResidentMegabytes(), held - kept) << "kept while no scene loads";
        engine_.scenes().LoadNow(0);
        frames(FreedMemoryReturn::kSettleFrames - 1);
        EXPECT_GT(ResidentMegabytes(), held - kept) << "kept until the settling frames are drawn";
        frames(1);
        EXPECT_LT(ResidentMegabytes(), held - given) << "given back after the load";
    }
    FreedBlocks freed;
    const double held = ResidentMegabytes();
    frames(FreedMemoryReturn::kEveryFrames - 1);
    EXPECT_GT(ResidentMegabytes(), held - kept) << "kept between two returns";
    frames(1);
    EXPECT_LT(ResidentMegabytes(), held - given) << "given back at the next return";
}

}  // namespace
}  // namespace engine::test
