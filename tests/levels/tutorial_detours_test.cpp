#include <gtest/gtest.h>

#include "levels/tutorial_detours.h"
#include "test_support.h"

namespace levels {
namespace {

using nlohmann::json;
using testing::readChangedSample;

std::vector<LevelError> detoursOf(const std::function<void(json&)>& change) {
  const auto read = readChangedSample(change);
  EXPECT_TRUE(read.ok()) << read.error().message();
  return checkTutorialDetours(read.value());
}

TEST(TutorialDetours, TheSampleScriptHasNoDeadEnd) { EXPECT_TRUE(detoursOf([](json&) {}).empty()); }

// Sample scatter: the grass of cell 3 stands on cell 4, cell 3 is empty. Once it has slid left
// into cell 3, the grass of cell 0 has the straight of cell 1 and that grass around it.
TEST(TutorialDetours, AStepWhoseBlockIsBoxedInIsADeadEnd) {
  const auto errors = detoursOf([](json& j) { j["tutorial"]["steps"][1] = {{"block", 0}}; });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].field, "tutorial.steps[1]");
  EXPECT_NE(errors[0].reason.find("block 4 left"), std::string::npos) << errors[0].reason;
}

}  // namespace
}  // namespace levels
