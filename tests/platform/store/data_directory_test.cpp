/*
 * Checks where saves go and that the place can be made. ResolveDataDirectory only picks a path
 * from the override and the environment; PrepareDataDirectory also creates it and turns trouble
 * into a log line and an empty result. The environment is passed in as a lookup function built
 * from a map, so the tests neither read nor change the real variables.
 */
#include "platform/store/data_directory.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/store/scratch_directory.h"

namespace engine {
namespace {

using testing_store::ScratchDirectory;
using Env = std::map<std::string, std::string, std::less<>>;

// The map is copied into the function, so a temporary such as From({}) may be gone by the time the
// lookup runs. A variable set to an empty string comes back as an empty string, not as nullopt,
// which keeps "XDG empty" apart from "HOME only".
EnvironmentLookup From(const Env& env) {
    return [env](std::string_view name) -> std::optional<std::string> {
        // Looking up a string_view without building a string works because Env compares with
        // std::less<>.
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DataDirectoryTest, ResolutionFollowsTheOverrideThenXdgThenHome) {
    struct Case {
        const char* what;
        std::string explicitDirectory;
        Env env;
        std::optional<std::string> expected;
    };
    // The chosen base gets a suffix that depends on its source: /xdg gains /roadblocks, /home/p
    // gains /.local/share/roadblocks, and an override gains nothing, not even losing its trailing
    // slash. A base that is not absolute is passed over, and with no base left the answer is
    // nullopt.
    const Case cases[] = {
        {"XDG set", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/roadblocks"},
        {"XDG relative is ignored", "", {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/roadblocks"},
        {"XDG empty is ignored", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/roadblocks"},
        {"HOME only", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/roadblocks"},
        {"override wins", "/games/rb", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/games/rb"},
        {"override used as given, without the app folder", "/games/rb/", {}, "/games/rb/"},
        {"relative HOME is no home", "", {{"HOME", "home/p"}}, std::nullopt},
        {"nothing set", "", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto resolved = ResolveDataDirectory(c.explicitDirectory, From(c.env));
        // Both sides are optional strings, so a missing result and a wrong path fail the same
        // comparison.
        EXPECT_EQ(resolved ? std::optional(resolved->string()) : std::nullopt, c.expected) << c.what;
    }
}

TEST(DataDirectoryTest, RelativeOverrideIsTakenFromTheWorkingDirectory) {
    auto resolved = ResolveDataDirectory("saves", From({}));
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, std::filesystem::current_path() / "saves");
}

TEST(DataDirectoryTest, PreparingCreatesTheDirectoryWithItsParentsPrivateToThePlayer) {
    ScratchDirectory scratch;
    Log log;
    // Neither a nor b exists yet, so the call has to make three levels, the last being roadblocks.
    auto dir = PrepareDataDirectory("", From({{"XDG_DATA_HOME", (scratch / "a/b").string()}}), log);
    ASSERT_TRUE(dir);
    EXPECT_EQ(*dir, scratch / "a/b/roadblocks");
    EXPECT_TRUE(std::filesystem::is_directory(*dir));
    // The mask drops bits outside the usual nine, such as set-group-ID inherited from a parent;
    // the rest must be exactly 0700.
    EXPECT_EQ(std::filesystem::status(*dir).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_TRUE(PrepareDataDirectory("", From({{"XDG_DATA_HOME", (scratch / "a/b").string()}}), log))
        << "an existing directory is fine";
}

TEST(DataDirectoryTest, ProblemsAreErrorLinesNotExceptions) {
    ScratchDirectory scratch;
    testing_store::WriteFileBytes(scratch / "taken", "a file, not a directory");
    struct Case {
        const char* what;
        std::string explicitDirectory;
        Env env;
        const char* line;
    };
    // The first case has a file at the directory's own path, the second has one a level above it.
    const Case cases[] = {
        {"a file in the way", (scratch / "taken").string(), {}, "Cannot create the data directory"},
        {"a file where a parent should be", (scratch / "taken/sub").string(), {}, "Cannot create the data directory"},
        {"no variable to go by", "", {}, "No data directory"},
    };
    for (const Case& c : cases) {
        // A new log for each case makes the count of exactly one line hold for that case alone.
        Log log;
        log.StartCapture();
        EXPECT_FALSE(PrepareDataDirectory(c.explicitDirectory, From(c.env), log)) << c.what;
        ASSERT_EQ(log.captured().size(), 1u) << c.what;
        EXPECT_EQ(log.captured()[0].level, LogLevel::Error);
        EXPECT_NE(log.captured()[0].text.find(c.line), std::string::npos) << log.captured()[0].text;
    }
}

}  // namespace
}  // namespace engine
