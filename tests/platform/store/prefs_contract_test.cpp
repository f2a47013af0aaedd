// What every store answers alike, whatever keeps the values.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "platform/log/log.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/scratch_directory.h"
#include "platform/store/sqlite_prefs.h"

namespace engine {
namespace {

using testing_store::ScratchDirectory;

// Gives Open the same shape as SqliteStore, so the typed fixture can build either one without
// knowing which it has.
struct MemoryStore {
    std::unique_ptr<Prefs> Open() { return std::make_unique<MemoryPrefs>(); }
};

// Owns the directory and the log that the SqlitePrefs it opens works with, so this object has to
// outlive the store it returns.
struct SqliteStore {
    ScratchDirectory dir;
    Log log;
    std::unique_ptr<Prefs> Open() {
        log.StartCapture();
        return std::make_unique<SqlitePrefs>(dir / "prefs.db", log);
    }
};

template <class Store>
class PrefsContractTest : public ::testing::Test {
protected:
    // The order of these two members matters. prefs is initialised by calling store.Open(), so
    // store must come first; on the way out prefs is destroyed before the directory is removed.
    Store store;
    std::unique_ptr<Prefs> prefs = store.Open();
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
class StoreNames {
public:
    template <class T>
    static std::string GetName(int) {
        // Any type other than MemoryStore is labelled Sqlite, so a third store needs a branch of
        // its own here.
        return std::is_same_v<T, MemoryStore> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(PrefsContractTest, Stores, StoreNames);

TYPED_TEST(PrefsContractTest, AbsentKeysReadAsTheCallersDefault) {
    // The fixture is a template base, so its members are found only through this->.
    Prefs& p = *this->prefs;
    EXPECT_FALSE(p.HasKey("totalCoins"));
    EXPECT_EQ(p.GetInt("totalCoins"), 0);
    EXPECT_EQ(p.GetInt("totalCoins", 7), 7);
    EXPECT_EQ(p.GetString("IsRated"), "");
    EXPECT_EQ(p.GetString("IsRated", "false"), "false");
    EXPECT_FALSE(p.HasKey("totalCoins")) << "reading does not create";
}

TYPED_TEST(PrefsContractTest, IntegersAndStringsComeBackAsWritten) {
    Prefs& p = *this->prefs;
    // The fallback 99 is not among the written values, so a lost write cannot pass as a stored
    // one. The list ends with both limits of a 32-bit int.
    for (int value : {0, 1, -1, 2147483647, INT_MIN}) {
        ASSERT_TRUE(p.SetInt("n", value));
        EXPECT_EQ(p.GetInt("n", 99), value);
    }
    // The empty string is the telling case: it was stored, so it must come back as "" and not as
    // the fallback "default".
    for (const std::string value : {"", "true", "AgoAAAD/Aw==", "line one\nline two", "2026-12-24 09:00:00"}) {
        ASSERT_TRUE(p.SetString("s", value));
        EXPECT_EQ(p.GetString("s", "default"), value);
    }
    EXPECT_TRUE(p.HasKey("n"));
    EXPECT_TRUE(p.HasKey("s"));
}

TYPED_TEST(PrefsContractTest, AKeyHoldsOneKindAndTheOtherKindReadsAsDefault) {
    Prefs& p = *this->prefs;
    // One key goes from integer to string and back. Each write replaces the value of the other
    // kind, so the earlier one must not show through afterwards.
    p.SetInt("musicIsOn", 1);
    EXPECT_EQ(p.GetString("musicIsOn", "x"), "x");
    p.SetString("musicIsOn", "1");
    EXPECT_EQ(p.GetInt("musicIsOn", 5), 5) << "a string that looks like a number is still a string";
    EXPECT_EQ(p.GetString("musicIsOn"), "1");
    p.SetInt("musicIsOn", 0);
    EXPECT_EQ(p.GetInt("musicIsOn", 5), 0);
    EXPECT_EQ(p.GetString("musicIsOn", "x"), "x");
}

TYPED_TEST(PrefsContractTest, AnyKeyTextIsItsOwnKey) {
    Prefs& p = *this->prefs;
    // The keys try what could make two of them meet or break a query: a shared prefix, a change of
    // case, quotes, SQL text, wildcards, text beyond ASCII and no text at all.
    const std::string keys[] = {"help1",
                                "help11",
                                "Help1",
                                "it's \"quoted\"",
                                "'); DROP TABLE prefs; --",
                                "véhicule_🚗",
                                "колёса",
                                "with space",
                                "%_*?",
                                ""};
    // Everything is written before anything is read, so keys that share a slot give themselves
    // away. The values run from 1 to 10; if case were ignored, help1 would read 3, written under
    // Help1, instead of 1.
    int n = 0;
    for (const std::string& key : keys) p.SetInt(key, ++n);
    n = 0;
    for (const std::string& key : keys) EXPECT_EQ(p.GetInt(key, -1), ++n) << key;
    // Beginnings of stored keys were never written themselves, so they must be absent.
    EXPECT_FALSE(p.HasKey("help"));
    EXPECT_FALSE(p.HasKey("véhicule_"));
}

}  // namespace
}  // namespace engine
