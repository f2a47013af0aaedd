/*
 * Feeds the validator levels that are well formed but beyond what the game can handle. Each case
 * edits the JSON of a sample level that is otherwise kept as it is, reads it back, and then
 * expects a validation error on a certain field with a certain reason.
 */
#include <gtest/gtest.h>

#include "levels/level_validator.h"
#include "test_support.h"

namespace levels {
namespace {

using nlohmann::json;
using testing::describe;
using testing::mentions;
using testing::readChangedSample;

struct OutOfBounds {
  const char* name;
  // Edits the sample in place before it is read.
  std::function<void(json&)> change;
  const char* field;
  // A fragment of the expected message is enough: the two gate cases name the same limit in
  // different lengths.
  const char* reason;
};

class FormatBounds : public ::testing::TestWithParam<OutOfBounds> {};

// Each of these read and validated before, yet the game cannot play it or pays without bound
// for it; the validator (which the game runs on every file) now refuses it.
TEST_P(FormatBounds, TheValidatorRefusesWhatTheGameCannotPlay) {
  const OutOfBounds& c = GetParam();
  const auto read = readChangedSample(c.change);
  // The reader has to accept the level. If it refused it, the case would no longer show that the
  // validator is the one enforcing the limit.
  ASSERT_TRUE(read.ok()) << read.error().message();
  // Solving is switched off because the limits do not depend on it and a search would only slow
  // the table down.
  const ValidationReport report = validateLevel(read.value(), "sample.json", {.solve = false, .solver = {}});
  EXPECT_TRUE(mentions(report.errors, c.field, c.reason)) << c.name << ":\n" << describe(report.errors);
}

json copies(const json& item, int count) {
  // Starts from an explicit array, so that a count of 0 gives an empty array instead of null.
  json out = json::array();
  for (int i = 0; i < count; ++i) out.push_back(item);
  return out;
}

// Several cases sit just past a limit, such as 5 gates for 4 and 201 waypoints for 200. Others are
// far outside, such as a coordinate of 1000 where 50 is allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatBounds,
    ::testing::Values(
        OutOfBounds{"a thousand gates on one cell", [](json& j) { j["gates"] = copies(j["gates"][0], 1000); },
                    "gates", "at most 4 gates"},
        OutOfBounds{"five gates", [](json& j) { j["gates"] = copies(j["gates"][0], 5); }, "gates", "at most 4"},
        OutOfBounds{"tall trigger box",
                    [](json& j) { j["gates"][0]["trigger"]["size"] = {0.99, 40, 0.33}; }, "gates[0].trigger.size",
                    "each side is at most 2 tiles"},
        OutOfBounds{"trigger box standing high",
                    [](json& j) {
                      // The top is the centre plus half the height: 1.0 + 0.75 = 1.75, above the
                      // allowed 1. The height of 1.5 is itself within the limit of 2 per side, so
                      // only the combination is wrong.
                      j["gates"][0]["trigger"]["center"][1] = 1.0;
                      j["gates"][0]["trigger"]["size"][1] = 1.5;
                    },
                    "gates[0].trigger", "its top is at most 1 tile"},
        OutOfBounds{"waypoint above the road", [](json& j) { j["waypoints"][2][1] = 0.5; }, "waypoints[2]",
                    "not on the road"},
        OutOfBounds{"waypoint far away", [](json& j) { j["waypoints"][1] = {1000, 0, 0}; }, "waypoints[1]",
                    "coordinates lie within 50"},
        OutOfBounds{"car in the air", [](json& j) { j["car"]["position"][1] = 2; }, "car.position",
                    "not on the road"},
        OutOfBounds{"too many waypoints", [](json& j) { j["waypoints"] = copies(j["waypoints"][0], 201); },
                    "waypoints", "at most 200 waypoints"}),
    testing::NamedCase());

}  // namespace
}  // namespace levels
