/*
 * Tests how an Engine supplies the store behind CurrentPrefs(): it starts with one in memory,
 * Install() swaps it, and writes to an installed SQLite store wait for the end of the frame.
 * Engines can nest, and CurrentPrefs() follows the inner one until it is destroyed. The last test
 * covers OpenUserPrefs, which finds its directory through a lookup function passed in by the
 * caller.
 */
#include "platform/store/prefs_service.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/scratch_directory.h"
#include "platform/store/sqlite_prefs.h"
#include "platform/store/user_prefs.h"

namespace engine {
namespace {

TEST(PrefsServiceTest, EngineStartsWithAMemoryStoreAndServesTheOneInstalled) {
    testing_store::ScratchDirectory dir;
    Engine engine;
    CurrentPrefs().SetInt("totalCoins", 5);
    EXPECT_EQ(engine.System<PrefsService>().prefs().GetInt("totalCoins"), 5);

    engine.System<PrefsService>().Install(std::make_unique<SqlitePrefs>(dir / "prefs.db", engine.log()));
    EXPECT_FALSE(CurrentPrefs().HasKey("totalCoins")) << "the installed store is the one read";
    CurrentPrefs().SetInt("totalCoins", 8);
    engine.System<PrefsService>().Install(nullptr);
    EXPECT_FALSE(CurrentPrefs().HasKey("totalCoins"));
    EXPECT_TRUE(CurrentPrefs().SetInt("totalCoins", 1)) << "a null install leaves a working memory store";
    // Reading 8 needs the value committed and the replaced store closed, because a SqlitePrefs
    // opened beside a live one on the same file serves from memory.
    EXPECT_EQ(SqlitePrefs(dir / "prefs.db", engine.log()).GetInt("totalCoins"), 8);
}

TEST(PrefsServiceTest, AFramesWritesReachTheDiskTogetherAtItsEndAndTheLastOnesWhenTheEngineGoes) {
    testing_store::ScratchDirectory dir;
    Log log;
    // The file as another process would find it at this moment.
    auto DiskHolds = [&](const std::string& key) {
        // copy_file fails when its target exists, so the copy from the previous call has to go
        // first.
        std::filesystem::remove(dir / "copy.db");
        std::filesystem::copy_file(dir / "prefs.db", dir / "copy.db");
        return SqlitePrefs(dir / "copy.db", log).HasKey(key);
    };
    {
        Engine engine;
        engine.System<PrefsService>().Install(std::make_unique<SqlitePrefs>(dir / "prefs.db", engine.log()));
        CurrentPrefs().SetInt("totalCoins", 700);
        CurrentPrefs().SetInt("_keysCollected", 0);
        EXPECT_FALSE(DiskHolds("totalCoins")) << "not before the frame's end";
        engine.Frame(1.0f / 60.0f);
        EXPECT_TRUE(DiskHolds("totalCoins"));
        EXPECT_TRUE(DiskHolds("_keysCollected"));
        // No frame follows this write, so the engine's destruction at the closing brace is what
        // must commit it.
        CurrentPrefs().SetInt("challangesDone", 3);
    }
    EXPECT_EQ(SqlitePrefs(dir / "prefs.db", log).GetInt("challangesDone"), 3);
}

TEST(PrefsServiceTest, EachEngineHasItsOwnStore) {
    Engine outer;
    CurrentPrefs().SetInt("k", 1);
    {
        Engine inner;
        EXPECT_FALSE(CurrentPrefs().HasKey("k"));
    }
    EXPECT_EQ(CurrentPrefs().GetInt("k"), 1);
}

TEST(UserPrefsTest, DesktopStoreLivesInTheDataDirectoryAndFallsBackToMemoryWithoutOne) {
    testing_store::ScratchDirectory scratch;
    Log log;
    log.StartCapture();
    auto env = [&](std::string_view name) -> std::optional<std::string> {
        if (name == "XDG_DATA_HOME") return scratch.path().string();
        return std::nullopt;
    };
    // The store is a temporary that closes at the end of this statement, so the read of 4 below
    // comes from a new store on the same file.
    OpenUserPrefs("", env, log)->SetInt("challangesDone", 4);
    EXPECT_TRUE(std::filesystem::exists(scratch / "roadblocks/prefs.db"));
    EXPECT_EQ(OpenUserPrefs("", env, log)->GetInt("challangesDone"), 4);
    EXPECT_TRUE(log.captured().empty());

    auto nowhere = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    auto memory = OpenUserPrefs("", nowhere, log);
    EXPECT_NE(dynamic_cast<MemoryPrefs*>(memory.get()), nullptr);
    EXPECT_TRUE(log.Contains("Progress will not be saved"));
}

}  // namespace
}  // namespace engine
