/*
 * Tests SqlitePrefs against real files: what reaches the disk and when, what happens to a file
 * that cannot be used, and how a run goes on when it cannot save. A typical test opens a store,
 * lets it close at the end of a scope, then opens the file again to see what was kept. Damage and
 * rivals are made from outside the store, by rewriting bytes, holding the lock, opening a raw
 * SQLite connection or capping the file size. Two outcomes are kept apart throughout: a damaged or
 * foreign file is moved aside and replaced, while a busy one stays where it is and the run plays
 * from memory.
 */
#include "platform/store/sqlite_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/store/prefs_file_lock.h"
#include "platform/store/scratch_directory.h"

namespace engine {
namespace {

using testing_store::FileBytes;
using testing_store::ScratchDirectory;
using testing_store::WriteFileBytes;
using namespace std::chrono_literals;

// Capture starts in the constructor, so lines logged by the first Open() can be checked and an
// empty log means that nothing was reported. A test that expects silence after an earlier
// complaint has to call ClearCaptured() first.
class SqlitePrefsTest : public ::testing::Test {
protected:
    SqlitePrefsTest() { log.StartCapture(); }
    std::unique_ptr<SqlitePrefs> Open() { return std::make_unique<SqlitePrefs>(file, log, 50ms); }
    bool LoggedError(const std::string& text) const {
        for (const LogLine& line : log.captured())
            if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos) return true;
        return false;
    }
    int LoggedCount(const std::string& text) const {
        int n = 0;
        // The comparison adds 0 or 1, so a line counts once however often it holds the text.
        // Unlike LoggedError, lines of every level count.
        for (const LogLine& line : log.captured()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    std::string Aside(int n) const { return file.string() + ".corrupt-" + std::to_string(n); }

    // Must stay above `file`: members are initialised in order of declaration, and the path is
    // built from this directory.
    ScratchDirectory dir;
    std::filesystem::path file = dir / "prefs.db";
    Log log;
};

// A second connection of our own, as another program (or another copy of the game) would hold.
class RawConnection {
public:
    explicit RawConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { sqlite3_close(db_); }
    // Runs every statement in the string and returns SQLite's result code. On a temporary
    // RawConnection the connection closes at the end of the full expression, so the file is free
    // again by the next line.
    int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(SqlitePrefsTest, ValuesSurviveClosingAndReopening) {
    {
        auto p = Open();
        ASSERT_TRUE(p->persistent());
        p->SetInt("totalCoins", 1250);
        p->SetString("vehicleBought", "AgoAAAABAA==");
        p->SetInt("totalCoins", 1300);
    }
    auto p = Open();
    EXPECT_EQ(p->GetInt("totalCoins"), 1300);
    EXPECT_EQ(p->GetString("vehicleBought"), "AgoAAAABAA==");
    EXPECT_FALSE(p->HasKey("DayKey"));
    EXPECT_TRUE(log.captured().empty());
}

TEST_F(SqlitePrefsTest, EveryWriteIsOnDiskBeforeTheSetterReturns) {
    auto p = Open();
    p->SetInt("challangesDone", 12);
    // Read by a separate process's view of the file: copy it and open the copy.
    std::filesystem::path copy = dir / "copy.db";
    // `p` is still open here, so the value cannot owe its place on disk to a commit made on
    // closing. The copy is a different file, which keeps the reader clear of the lock `p` holds.
    std::filesystem::copy_file(file, copy);
    SqlitePrefs reader(copy, log, 50ms);
    EXPECT_EQ(reader.GetInt("challangesDone"), 12);
}

TEST_F(SqlitePrefsTest, ABatchReachesTheDiskWholeAtItsCommit) {
    auto p = Open();
    std::filesystem::path copy = dir / "copy.db";
    auto CopyHolds = [&](const std::string& key) {
        std::filesystem::remove(copy);
        std::filesystem::copy_file(file, copy);
        return SqlitePrefs(copy, log, 50ms).HasKey(key);
    };
    p->BeginBatch();
    EXPECT_TRUE(p->SetInt("musicIsOn", 1));
    // Batches nest: the first CommitBatch() below closes just this inner one, and the second,
    // matching the outer BeginBatch(), writes both values.
    p->BeginBatch();
    EXPECT_TRUE(p->SetInt("soundsIsOn", 1));
    p->CommitBatch();
    EXPECT_EQ(p->GetInt("musicIsOn"), 1) << "the run reads its own batch";
    EXPECT_FALSE(CopyHolds("soundsIsOn")) << "an inner batch waits for the outer one";
    EXPECT_FALSE(CopyHolds("musicIsOn")) << "nothing is on disk before the commit";
    p->CommitBatch();
    EXPECT_TRUE(CopyHolds("musicIsOn"));
    EXPECT_TRUE(CopyHolds("soundsIsOn"));
    EXPECT_TRUE(p->SetInt("after", 2));
    EXPECT_TRUE(CopyHolds("after")) << "writes after the batch are committed one by one again";
}

TEST_F(SqlitePrefsTest, UnusableFileIsMovedAsideUntouchedAndAFreshStoreTakesItsPlace) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"garbage bytes", [](const std::filesystem::path& f) { WriteFileBytes(f, std::string(3000, '\xA7') + "xyz"); }},
        {"a directory", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
        {"another program's database",
         [](const std::filesystem::path& f) { RawConnection(f).Exec("CREATE TABLE prefs (a, b, c)"); }},
        {"a table that refuses text",
         [](const std::filesystem::path& f) {
             // A STRICT INTEGER column takes numbers but rejects text such as "AgoAAAABAA==", so
             // coins could be saved while the vehicles could not.
             RawConnection(f).Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT");
         }},
        {"a trigger on the game's table",
         [](const std::filesystem::path& f) {
             // The columns alone look right here. The trigger aborts inserts of text and lets
             // numbers through, so neither the column list nor a trial write of a number would
             // reveal it.
             RawConnection(f).Exec(
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                 "CREATE TRIGGER no_text BEFORE INSERT ON prefs WHEN typeof(NEW.value) = 'text' "
                 "BEGIN SELECT RAISE(ABORT, 'no text'); END");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all, because the path may hold a directory. Clearing Aside(1) as well lets each
        // case find its file under number 1 again.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(Aside(1));
        log.ClearCaptured();
        c.make(file);
        // Both facts are taken before Open(), which puts a fresh database at this path. A
        // directory has no bytes to compare, hence the empty string.
        bool wasDirectory = std::filesystem::is_directory(file);
        std::string before = wasDirectory ? "" : FileBytes(file);
        {
            auto p = Open();
            EXPECT_TRUE(p->persistent());
            EXPECT_TRUE(LoggedError(file.string())) << "the error line names the file";
            EXPECT_TRUE(LoggedError(Aside(1)));
            EXPECT_TRUE(p->SetInt("totalCoins", 40));
            EXPECT_TRUE(p->SetString("vehicleBought", "AgoAAAABAA=="));
        }
        ASSERT_TRUE(std::filesystem::exists(Aside(1)));
        EXPECT_EQ(std::filesystem::is_directory(Aside(1)), wasDirectory);
        if (!wasDirectory) {
            EXPECT_EQ(FileBytes(Aside(1)), before) << "moved, not rewritten";
        }
        log.ClearCaptured();
        EXPECT_EQ(Open()->GetInt("totalCoins"), 40);
        EXPECT_TRUE(log.captured().empty()) << "the fresh file opens cleanly";
    }
}

TEST_F(SqlitePrefsTest, AForeignTableIsSetAsideWithItsValuesAndTheGameWritesNormallyAfter) {
    // The table is foreign but readable, so its two numbers must be carried into the fresh store.
    // The text writes further down would fail if the game went on using this INTEGER table.
    RawConnection(file).Exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT;"
        "INSERT INTO prefs VALUES ('totalCoins', 700), ('challangesDone', 12)");
    auto p = Open();
    EXPECT_TRUE(LoggedError("not the game's table"));
    EXPECT_TRUE(std::filesystem::exists(Aside(1)));
    EXPECT_EQ(p->GetInt("totalCoins"), 700);
    EXPECT_EQ(p->GetInt("challangesDone"), 12);
    EXPECT_TRUE(p->SetString("vehicleBought", "AgoAAAABAA=="));
    EXPECT_TRUE(p->SetString("IsRated", "true"));
    EXPECT_EQ(LoggedCount("Could not save"), 0);
}

TEST_F(SqlitePrefsTest, ACopyStartedWhileAnotherOpensTheFileWaitsThenPlaysFromMemoryAndLeavesItAlone) {
    const std::string damaged = "garbage that another copy is busy repairing................";
    WriteFileBytes(file, damaged);
    {
        // Holding the lock directly stands for another copy in the middle of opening the file. `p`
        // is destroyed before `other`, and both are gone at the closing brace, which frees the
        // file for the Open() below.
        PrefsFileLock other(file, 0ms);
        ASSERT_EQ(other.state(), PrefsFileLock::State::Held);
        auto p = Open();
        EXPECT_FALSE(p->persistent());
        EXPECT_TRUE(LoggedError("another running copy"));
        EXPECT_TRUE(LoggedError("progress will not be saved"));
        EXPECT_FALSE(p->SetInt("totalCoins", 9));
    }
    EXPECT_EQ(FileBytes(file), damaged) << "only the copy holding the lock repairs";
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
    EXPECT_TRUE(Open()->persistent()) << "once it is free, the next copy repairs";
    EXPECT_EQ(FileBytes(Aside(1)), damaged);
}

TEST_F(SqlitePrefsTest, EarlierCopiesMovedAsideAreNeverOverwritten) {
    WriteFileBytes(file, "first garbage, long enough to be no database at all.......");
    // The returned store is dropped at once, which closes the file before the test overwrites it
    // with the second garbage.
    Open();
    WriteFileBytes(file, "second garbage, just as long and just as wrong............");
    // Number 2 has a journal but no main file, and it must still count as taken. The second
    // garbage therefore goes to number 3; at number 2 it would sit beside a journal that belongs
    // to something else.
    WriteFileBytes(Aside(2) + "-journal", "someone's file");
    Open();
    EXPECT_EQ(FileBytes(Aside(1)), "first garbage, long enough to be no database at all.......");
    EXPECT_EQ(FileBytes(Aside(3)), "second garbage, just as long and just as wrong............");
    EXPECT_EQ(FileBytes(Aside(2) + "-journal"), "someone's file");
}

TEST_F(SqlitePrefsTest, DamagedPageCostsOnlyTheValuesOnIt) {
    constexpr int kCount = 2000;
    auto ValueOf = [](int i) { return "value " + std::to_string(i) + std::string(80, 'v'); };
    // Zero padding makes text order match number order: 7 becomes "key0007" and 1999 becomes
    // "key1999". Keys 0 and 1999 are then the two ends of the table, far from the broken middle.
    // The padding length cannot go below zero while kCount is at most 10000.
    auto KeyOf = [](int i) {
        std::string n = std::to_string(i);
        return "key" + std::string(4 - n.size(), '0') + n;
    };
    {
        auto p = Open();
        for (int i = 0; i < kCount; ++i) p->SetString(KeyOf(i), ValueOf(i));
    }
    std::string bytes = FileBytes(file);
    const std::size_t page = 4096;
    ASSERT_GT(bytes.size(), 20 * page);
    // Dividing first rounds down to a page boundary, so exactly one page is overwritten: with 61
    // pages, 61 / 2 gives 30 and the damage starts at byte 122880.
    std::size_t middle = (bytes.size() / page / 2) * page;
    bytes.replace(middle, page, std::string(page, '\xFF'));
    WriteFileBytes(file, bytes);

    auto p = Open();
    ASSERT_TRUE(p->persistent());
    EXPECT_TRUE(LoggedError(Aside(1)));
    int kept = 0;
    for (int i = 0; i < kCount; ++i) {
        if (!p->HasKey(KeyOf(i))) continue;
        ++kept;
        EXPECT_EQ(p->GetString(KeyOf(i)), ValueOf(i));
    }
    EXPECT_TRUE(p->HasKey(KeyOf(0)));
    EXPECT_TRUE(p->HasKey(KeyOf(kCount - 1)));
    // More than 1800 of the 2000 values must survive. A row takes roughly 100 bytes, so a
    // 4096-byte page holds about 40 of them, well within the 200 allowed to go. The upper bound
    // proves that the damage hit some values at all.
    EXPECT_GT(kept, kCount * 9 / 10);
    EXPECT_LT(kept, kCount);
}

TEST_F(SqlitePrefsTest, FileLockedByAnotherConnectionLeavesThisRunInMemoryAndTheFileIntact) {
    {
        auto p = Open();
        p->SetInt("totalCoins", 500);
    }
    {
        RawConnection other(file);
        // An exclusive transaction keeps other connections from reading as well as writing, which
        // is why the stored 500 shows as 0 below. Closing `other` rolls the transaction back, and
        // the last line finds 500 again.
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        auto p = Open();
        EXPECT_FALSE(p->persistent());
        EXPECT_TRUE(LoggedError(file.string()));
        EXPECT_TRUE(LoggedError("progress will not be saved"));
        EXPECT_EQ(p->GetInt("totalCoins"), 0) << "nothing could be read";
        EXPECT_FALSE(p->SetInt("totalCoins", 9)) << "kept for this run only";
        EXPECT_EQ(p->GetInt("totalCoins"), 9);
    }
    EXPECT_FALSE(std::filesystem::exists(Aside(1))) << "a locked file is not damaged";
    EXPECT_EQ(Open()->GetInt("totalCoins"), 500);
}

TEST_F(SqlitePrefsTest, SecondRunningCopyOfTheGameCannotWriteOverTheFirst) {
    auto first = Open();
    first->SetInt("totalCoins", 10);
    auto second = Open();
    EXPECT_FALSE(second->persistent());
    EXPECT_TRUE(LoggedError("another running copy"));
    second->SetInt("totalCoins", 99);
    EXPECT_TRUE(first->SetInt("totalCoins", 11));
    // The first copy closes before the second, so a late write of 99 by the second would come last
    // and show up in the final read.
    first.reset();
    second.reset();
    EXPECT_EQ(Open()->GetInt("totalCoins"), 11);
}

TEST_F(SqlitePrefsTest, ValuesWrittenByOthersThatAreNeitherKindReadAsDefault) {
    // Creates the game's own table, which the raw INSERT below needs.
    Open();
    // Both large numbers lie just outside or beyond a 32-bit int: -2147483649 is one below the
    // minimum, and 4294967296 is 2^32. Cut to 32 bits they would read as 2147483647 and 0,
    // plausible values that are wrong, so the default must come back instead.
    RawConnection(file).Exec(
        "INSERT INTO prefs VALUES ('real', 1.5), ('huge', 4294967296), ('blob', x'0102'), ('low', -2147483649)");
    auto p = Open();
    for (const char* key : {"real", "huge", "blob", "low"}) {
        EXPECT_TRUE(p->HasKey(key)) << key;
        EXPECT_EQ(p->GetInt(key, -7), -7) << key;
        EXPECT_EQ(p->GetString(key, "d"), "d") << key;
    }
}

// Caps how large a file this process may write, as a full disk would.
class FileSizeCap {
public:
    explicit FileSizeCap(std::uintmax_t bytes) {
        // Going over the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write fails with an error that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit capped = saved_;
        // Only the soft limit is lowered. The hard one keeps its value, so the destructor may
        // raise the limit again without special rights.
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    ~FileSizeCap() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(SqlitePrefsTest, WriteTheDiskRefusesIsKeptForThisRunAndSavedWithTheNextCommitThatFits) {
    auto p = Open();
    p->SetString("IsRated", "true");
    const std::string big(1 << 20, 'b');
    {
        // Leaves room for 8192 more bytes, far less than the 1048576 of `big`. The cap ends with
        // this scope, so the write of "after" is the first commit with space for everything
        // refused before.
        FileSizeCap cap(std::filesystem::file_size(file) + 8192);
        EXPECT_FALSE(p->SetString("big", big));
        EXPECT_FALSE(p->SetInt("while full", 2));
    }
    EXPECT_TRUE(LoggedError("Could not save to " + file.string()));
    EXPECT_EQ(LoggedCount("Could not save"), 1) << "a disk that stays full is said once";
    EXPECT_EQ(p->GetString("big"), big) << "the run goes on with the value";
    EXPECT_TRUE(p->SetInt("after", 3));
    p.reset();
    log.ClearCaptured();
    auto again = Open();
    EXPECT_EQ(again->GetString("IsRated"), "true");
    EXPECT_EQ(again->GetInt("after"), 3);
    EXPECT_EQ(again->GetInt("while full"), 2);
    EXPECT_EQ(again->GetString("big"), big) << "refused values go with the next commit";
    EXPECT_TRUE(log.captured().empty()) << "a refused write leaves the file sound";
}

TEST_F(SqlitePrefsTest, ABatchWithARefusedWriteStoresNoneOfIt) {
    // A purchase: the coins go down, the vehicle comes; a value too big for the disk between
    // them makes the batch fail in the middle.
    {
        auto p = Open();
        p->SetInt("totalCoins", 1500);
        p->SetString("vehicleBought", "AgoAAAABAA==");
        // Declared after `p`, so the cap is lifted before the store closes. Even with space
        // available again, closing must not save part of the batch.
        FileSizeCap cap(std::filesystem::file_size(file) + 8192);
        p->BeginBatch();
        // Inside a batch, true does not yet mean saved: this value is accepted here and still lost
        // when the batch fails.
        EXPECT_TRUE(p->SetInt("totalCoins", 500));
        EXPECT_FALSE(p->SetString("big", std::string(4 << 20, 'b')));
        // Small enough to fit, but refused because the batch has already failed. Saving it alone
        // would give the player the vehicle while the coins stayed at 1500.
        EXPECT_FALSE(p->SetString("vehicleBought", "AgoAAAADAA=="));
        p->CommitBatch();
        // The three are totalCoins, big and vehicleBought; the 500 accepted before the failure is
        // counted too.
        EXPECT_TRUE(LoggedError("none of the 3 values"));
        EXPECT_EQ(p->GetInt("totalCoins"), 500) << "the run goes on as the batch left it";
        EXPECT_EQ(p->GetString("vehicleBought"), "AgoAAAADAA==");
    }
    auto again = Open();
    EXPECT_EQ(again->GetInt("totalCoins"), 1500) << "no coins spent for a vehicle not saved";
    EXPECT_EQ(again->GetString("vehicleBought"), "AgoAAAABAA==");
    EXPECT_FALSE(again->HasKey("big"));
}

TEST_F(SqlitePrefsTest, AValueAlreadyStoredIsNotWrittenAgain) {
    // A commit writes the file, which moves its modification time (after a pause longer than
    // the clock's step).
    auto WrittenSince = [&](std::filesystem::file_time_type before) {
        return std::filesystem::last_write_time(file) != before;
    };
    auto Pause = [&] {
        // Sleeping before reading the time sets a gap between the last write and the next one, so
        // a new commit cannot land on the same timestamp and pass unnoticed.
        std::this_thread::sleep_for(20ms);
        return std::filesystem::last_write_time(file);
    };
    auto p = Open();
    p->SetInt("musicIsOn", 1);
    p->SetString("IsRated", "false");
    auto before = Pause();
    EXPECT_TRUE(p->SetInt("musicIsOn", 1));
    EXPECT_TRUE(p->SetString("IsRated", "false"));
    p->BeginBatch();
    p->SetInt("musicIsOn", 1);
    p->CommitBatch();
    EXPECT_FALSE(WrittenSince(before));
    EXPECT_TRUE(p->SetInt("musicIsOn", 0));
    EXPECT_TRUE(WrittenSince(before));
    before = Pause();
    // The stored value is the integer 0, so a check for unchanged values has to compare the kind
    // as well as the digits.
    EXPECT_TRUE(p->SetString("musicIsOn", "0")) << "the same digits as text are another value";
    EXPECT_TRUE(WrittenSince(before));
    EXPECT_EQ(p->GetString("musicIsOn"), "0");
}

TEST_F(SqlitePrefsTest, NoDirectoryToCreateTheFileInServesFromMemory) {
    // SQLite creates a missing file but not a missing directory, so the open fails. Open() reads
    // the `file` member, which is why changing it here is enough.
    file = dir / "missing" / "prefs.db";
    auto p = Open();
    EXPECT_FALSE(p->persistent());
    EXPECT_TRUE(LoggedError("progress will not be saved"));
    EXPECT_FALSE(p->SetString("IsRated", "true"));
    EXPECT_EQ(p->GetString("IsRated"), "true");
}

}  // namespace
}  // namespace engine
