/*
 * Checks that three views of the coin balance agree: StoreManager's static total, the value stored
 * in the preferences and the text of the counters on screen. Each test gets its own engine,
 * creates the counters it needs and then changes the balance through StoreManager, whose event
 * carries the change to the enabled counters. The parameterised cases run the same steps at both
 * ends of the int range. Other tests pull the stored value and the one in memory apart, to show
 * which of them a read, an add or a deduction starts from.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "economy/coins_status.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "platform/device/headless/headless_device.h"
#include "platform/store/prefs_service.h"

namespace {

class WalletTest : public ::testing::Test {
protected:
    // A counter whose label sits on a child, to be found at the first enable.
    CoinsStatus& Counter(bool active = true) {
        auto& o = engine.CreateObject("Coins", nullptr, active);
        // The label must exist before CoinsStatus is added: on an active object the component
        // shows its text at once, with no frame run in between.
        engine.CreateObject("Label", &o).AddComponent<engine::Text>();
        return o.AddComponent<CoinsStatus>();
    }
    // A counter that has not been enabled yet, or whose label was destroyed, has no txt to read,
    // so both states get a text that tests can compare.
    static std::string Shown(const CoinsStatus& c) { return c.txt ? c.txt->text : "(no label)"; }
    engine::Prefs& prefs() { return engine::CurrentPrefs(); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
};

TEST_F(WalletTest, FirstRunShowsZeroAndAnAddReachesEveryEnabledCounter) {
    engine.log().StartCapture();
    auto& first = Counter();
    auto& second = Counter();
    auto& hidden = Counter(false);
    EXPECT_EQ(Shown(first), "+0");
    StoreManager::AddCoins(500, false);
    EXPECT_EQ(prefs().GetInt(GameEnums::totalCoins), 500);
    EXPECT_EQ(Shown(first), "+500");
    EXPECT_EQ(Shown(second), "+500");
    EXPECT_EQ(Shown(hidden), "(no label)");
    // No event is raised here, so the text must come from the counter reading the balance as it is
    // enabled.
    hidden.object().SetActive(true);
    EXPECT_EQ(Shown(hidden), "+500");
    // Guards back() against an empty list. The add's line must still be the last one, so enabling
    // the hidden counter may log nothing.
    ASSERT_FALSE(engine.log().captured().empty());
    EXPECT_EQ(engine.log().captured().back().text, "-->> AddCoins 500");
    EXPECT_EQ(engine.log().captured().back().level, engine::LogLevel::Error);
}

enum class Op { Add, Deduct };

struct BalanceCase {
    const char* name;
    int start;
    Op op;
    int amount;
    int expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BalanceCase.
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

class BalanceTest : public WalletTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceTest, TheBalanceStaysWithinZeroAndTheLargestInteger) {
    const BalanceCase& c = GetParam();
    prefs().SetInt(GameEnums::totalCoins, c.start);
    // The garage reads the balance just before it deducts.
    StoreManager::GetCoins();
    // Created before the change, so the text checked at the end has to arrive through the event.
    auto& counter = Counter();
    if (c.op == Op::Add)
        StoreManager::AddCoins(c.amount, true);
    else
        StoreManager::DeductCoins(c.amount);
    EXPECT_EQ(StoreManager::totalCoins, c.expected);
    EXPECT_EQ(prefs().GetInt(GameEnums::totalCoins), c.expected);
    EXPECT_EQ(Shown(counter), "+" + std::to_string(c.expected));
}

// Results stop at 0 and INT_MAX instead of wrapping. Deducting INT_MIN from 0 would give
// 2147483648, one more than an int holds, so INT_MAX is expected. The names become test name
// suffixes and must be unique, with letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sums, BalanceTest,
    ::testing::Values(BalanceCase{"DeductMoreThanHeld", 1500, Op::Deduct, 2000, 0},
                      BalanceCase{"DeductSome", 1500, Op::Deduct, 200, 1300},
                      BalanceCase{"AddOneAtTheTop", INT_MAX, Op::Add, 1, INT_MAX},
                      BalanceCase{"AddTheTopToTheTop", INT_MAX, Op::Add, INT_MAX, INT_MAX},
                      BalanceCase{"AddANegativeBelowZero", 50, Op::Add, -100, 0},
                      BalanceCase{"AddTheLowestToZero", 0, Op::Add, INT_MIN, 0},
                      BalanceCase{"DeductTheLowest", 0, Op::Deduct, INT_MIN, INT_MAX},
                      BalanceCase{"DeductANegative", 10, Op::Deduct, -5, 15}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WalletTest, WithoutASavedBalanceTheOneInMemoryCounts) {
    StoreManager::totalCoins = 70;
    EXPECT_EQ(StoreManager::GetCoins(), 70);
    // Once a balance is stored it wins over the 70 in memory.
    prefs().SetInt(GameEnums::totalCoins, 30);
    EXPECT_EQ(StoreManager::GetCoins(), 30);
}

TEST_F(WalletTest, AStoredBalanceBelowZeroReadsAndShowsAsZero) {
    for (int stored : {-50, -1, INT_MIN}) {
        prefs().SetInt(GameEnums::totalCoins, stored);
        EXPECT_EQ(StoreManager::GetCoins(), 0) << stored;
        // A new counter each round, because the text is read on enabling. The SetInt above has
        // replaced the 20 left by the round before.
        auto& counter = Counter();
        EXPECT_EQ(Shown(counter), "+0") << stored;
        StoreManager::AddCoins(20, false);
        EXPECT_EQ(prefs().GetInt(GameEnums::totalCoins), 20) << "counted from zero, not from " << stored;
    }
}

TEST_F(WalletTest, ADeductionStartsFromTheBalanceInMemory) {
    prefs().SetInt(GameEnums::totalCoins, 100);
    // 50 - 20 gives 30; starting from the stored 100 would give 80. A caller therefore has to call
    // GetCoins first if memory may be out of date.
    StoreManager::totalCoins = 50;
    StoreManager::DeductCoins(20);
    EXPECT_EQ(prefs().GetInt(GameEnums::totalCoins), 30);
}

TEST_F(WalletTest, ACounterHoldsOneSubscriptionWhileEnabledAndNoneWhileDisabled) {
    auto& counter = Counter();
    // If disabling did not unsubscribe, the first enable and these five would leave six
    // subscriptions.
    for (int i = 0; i < 5; ++i) {
        counter.object().SetActive(false);
        counter.object().SetActive(true);
    }
    EXPECT_EQ(StoreManager::coinsUpdatedEvent.subscriberCount(), 1u);
    int raised = 0;
    StoreManager::coinsUpdatedEvent.Subscribe(&raised, [&] { ++raised; });
    StoreManager::AddCoins(5, false);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Shown(counter), "+5");
    counter.object().SetActive(false);
    StoreManager::DeductCoins(5);
    EXPECT_EQ(raised, 2);
    // The balance is back at 0, but a disabled counter keeps its last text.
    EXPECT_EQ(Shown(counter), "+5");
    EXPECT_EQ(StoreManager::coinsUpdatedEvent.subscriberCount(), 1u);
}

TEST_F(WalletTest, ACounterWhoseLabelIsGoneIsSkipped) {
    auto& orphan = Counter();
    auto& other = Counter();
    // The counter itself stays subscribed, ahead of the other one, which must still be reached.
    engine.DestroyImmediate(orphan.txt->object());
    StoreManager::AddCoins(9, false);
    EXPECT_EQ(Shown(orphan), "(no label)");
    EXPECT_EQ(Shown(other), "+9");
}

TEST_F(WalletTest, ADestroyedCounterLeavesTheEvent) {
    auto& counter = Counter();
    engine.DestroyImmediate(counter.object());
    EXPECT_FALSE(StoreManager::coinsUpdatedEvent.HasSubscribers());
    StoreManager::AddCoins(1, false);
    EXPECT_EQ(StoreManager::totalCoins, 1);
}

}  // namespace
