#include <gtest/gtest.h>

#include <set>

#include "economy/game_enums.h"
#include "economy/delayed_payment.h"
#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "page_scene.h"
#include "platform/store/prefs_service.h"
#include "platform/tween/tweens.h"

namespace {

using BaseGame::GameManager;
using ScoreScreenTest = testing_support::PageSceneTest;

// A controller without score labels, stars, coin template or progress bar still draws the
// score, pays it and stores the best score; only the count-ups are left out.
TEST_F(ScoreScreenTest, WithoutLabelsOrDisplaysTheScoreIsStillPaidAndStored) {
    Load(kGameScene);
    StoreManager::totalCoins = 0;
    GameManager::isBossLevel = false;
    ASSERT_TRUE(controller().textfields.empty());
    controller().StartRoutine(controller().ShowScores());
    device.RunSeconds(1.05f);
    int coins = GameManager::coinsCollected;
    EXPECT_GE(coins, 175);
    EXPECT_LE(coins, 346);
    EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::bestScore, 0), GameManager::Score);
    EXPECT_EQ(engine::ActiveTweenCount(), 0) << "no count-ups without labels";
    EXPECT_EQ(StoreManager::GetCoins(), coins) << "paid as they are worked out";
    device.RunSeconds(1.9f);
    EXPECT_EQ(DelayedPayment::OnTheirWay(), coins);
    device.RunSeconds(0.1f);
    EXPECT_EQ(DelayedPayment::OnTheirWay(), 0);
}

// 3.5 coins a point, an exact half going to the even neighbour: worked out here in whole numbers.
int CoinsFor(int score) {
    const int whole = score * 7 / 2;
    return score % 2 == 0 || whole % 2 == 0 ? whole : whole + 1;
}

// Level after level, each score is drawn from 50 to 99, both ends reached, and pays its coins.
TEST_F(ScoreScreenTest, ScoresRunFromFiftyToNinetyNineAndPayHalvesToTheEvenCoin) {
    EXPECT_EQ(CoinsFor(51), 178);
    EXPECT_EQ(CoinsFor(53), 186);
    EXPECT_EQ(CoinsFor(99), 346);
    Load(kGameScene);
    std::set<int> seen;
    for (int level = 0; level < 600; ++level) {
        controller().StartRoutine(controller().ShowScores());
        device.RunSeconds(1.05f);
        const int score = GameManager::Score;
        ASSERT_GE(score, 50);
        ASSERT_LE(score, 99);
        ASSERT_EQ(GameManager::coinsCollected, CoinsFor(score)) << "score " << score;
        seen.insert(score);
    }
    EXPECT_EQ(seen.size(), 50u) << "every score from 50 to 99 comes up";
}

}  // namespace
