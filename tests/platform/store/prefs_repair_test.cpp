#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/store/prefs_file_repair.h"
#include "platform/store/prefs_file_rescue.h"
#include "platform/store/scratch_directory.h"
#include "platform/store/sqlite_prefs.h"

namespace engine {
namespace {

using testing_store::FileBytes;
using testing_store::ScratchDirectory;
using testing_store::WriteFileBytes;
using namespace std::chrono_literals;

const std::string kGarbage(3000, '\xA7');

class PrefsRepairTest : public ::testing::Test {
public:
    PrefsRepairTest() { log.StartCapture(); }
    std::unique_ptr<SqlitePrefs> Open() { return std::make_unique<SqlitePrefs>(file, log, 50ms); }
    std::filesystem::path Aside(int n) const { return file.string() + ".corrupt-" + std::to_string(n); }
    std::filesystem::path Fresh() const { return RepairFileName(file); }
    // A store file holding totalCoins = 1250, made at `where`.
    void MakeSaved(const std::filesystem::path& where) {
        SqlitePrefs saved(where, log, 50ms);
        ASSERT_TRUE(saved.SetInt("totalCoins", 1250));
    }
    // The same, with its last page (another table's) broken: the integrity check fails, the
    // player's value is still readable.
    void MakeDamaged(const std::filesystem::path& where) {
        MakeSaved(where);
        {
            sqlite3* db = nullptr;
            sqlite3_open(where.c_str(), &db);
            sqlite3_exec(db,
                         "CREATE TABLE filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 40) INSERT INTO filler SELECT randomblob(900) FROM n",
                         nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        std::string bytes = FileBytes(where);
        bytes.replace(bytes.size() - 4096, 4096, std::string(4096, '\xFF'));
        WriteFileBytes(where, bytes);
    }

    ScratchDirectory dir;
    std::filesystem::path file = dir / "prefs.db";
    Log log;
};

// Each case is what a kill at one moment of a repair leaves on disk; the next run must end with
// the player's value in prefs.db, the damaged file kept aside and no repair file left over.
TEST_F(PrefsRepairTest, NextRunCarriesOnARepairKilledAtAnyStep) {
    struct Case {
        const char* moment;
        std::function<void(PrefsRepairTest&)> leave;
        bool valueKept;  // false: nothing of the player's was ever in a readable file
        const char* journalAside = "";
    };
    const Case cases[] = {
        {"while the fresh file was being filled",
         [](PrefsRepairTest& t) {
             t.MakeDamaged(t.file);
             WriteFileBytes(t.Fresh(), kGarbage);
             WriteFileBytes(t.Fresh().string() + "-journal", kGarbage);
         },
         true},
        {"after the fresh file was filled, before the damaged one moved",
         [](PrefsRepairTest& t) {
             t.MakeDamaged(t.file);
             t.MakeSaved(t.Fresh());
         },
         true},
        {"after the damaged file moved aside, before the fresh one moved in",
         [](PrefsRepairTest& t) {
             WriteFileBytes(t.Aside(1), kGarbage);
             t.MakeSaved(t.Fresh());
         },
         true},
        {"between moving the damaged file and its journal",
         [](PrefsRepairTest& t) {
             WriteFileBytes(t.Aside(1), kGarbage);
             WriteFileBytes(t.file.string() + "-journal", "the damaged file's journal");
             t.MakeSaved(t.Fresh());
         },
         true, "the damaged file's journal"},
        {"with no prefs.db and a fresh file never finished",
         [](PrefsRepairTest& t) {
             WriteFileBytes(t.Aside(1), kGarbage);
             WriteFileBytes(t.Fresh(), kGarbage);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        for (auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry);
        c.leave(*this);
        log.ClearCaptured();
        {
            auto p = Open();
            EXPECT_TRUE(p->persistent());
        }
        EXPECT_FALSE(std::filesystem::exists(Fresh()));
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));
        EXPECT_TRUE(std::filesystem::exists(Aside(1))) << "the damaged file is never thrown away";
        log.ClearCaptured();
        auto p = Open();
        EXPECT_TRUE(log.captured().empty()) << "the file is whole after one run";
        if (c.valueKept) {
            EXPECT_EQ(p->GetInt("totalCoins", -1), 1250);
        }
        EXPECT_EQ(FileBytes(Aside(1).string() + "-journal"), c.journalAside) << "a journal stays with its file";
    }
}

// Found by the store fuzzer: a value of neither kind among the salvaged ones made the fresh
// file refuse the whole copy, so the game never saved again.
TEST_F(PrefsRepairTest, AValueOfNeitherKindDoesNotStopTheRepair) {
    MakeSaved(file);
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "INSERT INTO prefs VALUES ('written by others', 1.5)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    MakeDamaged(file);
    {
        auto p = Open();
        EXPECT_TRUE(p->persistent());
        EXPECT_EQ(p->GetInt("totalCoins"), 1250);
        EXPECT_TRUE(p->SetInt("after", 1));
    }
    EXPECT_EQ(Open()->GetInt("after"), 1);
}

TEST_F(PrefsRepairTest, APipeInThePlaceOfTheFileIsMovedAsideWithoutBlocking) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    {
        auto p = Open();  // would never return if SQLite read the pipe
        EXPECT_TRUE(p->persistent());
        EXPECT_TRUE(p->SetInt("totalCoins", 5));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Aside(1)));
    EXPECT_EQ(Open()->GetInt("totalCoins"), 5);
}

// The permissions keep the game out: it must neither move nor rewrite the file. As root, the
// check runs in a child that gives up root, since root reads every file.
TEST_F(PrefsRepairTest, AFileThePlayerMayNotReadIsLeftAloneAndTheRunPlaysFromMemory) {
    MakeSaved(file);
    const std::string before = FileBytes(file);
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        Log childLog;
        childLog.StartCapture();
        SqlitePrefs p(file, childLog, 50ms);
        bool inMemory = !p.persistent() && !p.SetInt("totalCoins", 7) && p.GetInt("totalCoins") == 7;
        bool said = childLog.Contains("cannot be read or written") && childLog.Contains("leaves the file as it is");
        _exit(inMemory && said ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    chmod(file.c_str(), 0600);
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(RenameNoReplaceTest, AFileInTheWayStaysAndTheRenameFails) {
    testing_store::ScratchDirectory dir;
    testing_store::WriteFileBytes(dir / "prefs.db.corrupt-1", "the damaged original");
    testing_store::WriteFileBytes(dir / "prefs.db", "a later file");
    std::error_code ec;
    RenameNoReplace(dir / "prefs.db", dir / "prefs.db.corrupt-1", ec);
    EXPECT_EQ(ec.value(), EEXIST);
    EXPECT_EQ(testing_store::FileBytes(dir / "prefs.db.corrupt-1"), "the damaged original");
    EXPECT_EQ(testing_store::FileBytes(dir / "prefs.db"), "a later file");
    RenameNoReplace(dir / "prefs.db", dir / "prefs.db.corrupt-2", ec);
    EXPECT_FALSE(ec);
    EXPECT_EQ(testing_store::FileBytes(dir / "prefs.db.corrupt-2"), "a later file");
}

}  // namespace
}  // namespace engine
