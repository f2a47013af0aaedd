#include <gtest/gtest.h>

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

}  // namespace
