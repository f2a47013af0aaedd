/*
 * Draws the boss progress of the level-complete page and shows the boss intro of a level.
 * ShowScores starts ShowBossLevelProgress beside its own work; the routine works from the current
 * level and the boss cycle and may raise GameManager::isBossLevel, which ShowScores reads half a
 * second later. The intro goes by the level's own info instead and is hidden again by a delayed
 * call.
 */
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {
using engine::SetShown;
namespace {
// The row counts blocks of five levels, whatever the boss cycle is.
constexpr int kBlock = 5;
constexpr float kIntroSeconds = 2;
const std::string kHideIntroCall = "HideBossIntro";

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->object().SetActive(shown);
}

// The first `count` dots filled, the others empty.
void FillDots(const std::vector<engine::Ref<engine::SceneObject>>& dots, std::size_t count) {
    // An empty entry, or a dot without a "Green" child, is skipped but still takes up its position
    // in the count.
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i])
            if (engine::SceneObject* green = dots[i]->FindChild("Green")) green->SetActive(i < count);
}
}  // namespace

engine::Routine UIHandlerBase::ShowBossLevelProgress() {
    auto& log = engine().log();
    const int level = LevelSelectionHandler::currentLevel;
    const int boss = GameManager::bossLevel;
    // The level is divided by the boss cycle, so bossLevel must not be zero.
    const float dotsFilled = static_cast<float>(level % boss);
    log.Info("-- completesForChest", GameManager::completesForChest, " bossLevel ", boss);
    log.Info("DotsFilled", dotsFilled, " barFilled ", dotsFilled / static_cast<float>(boss));
    log.Info("currentLevel ", level);
    SetShown(bossEffectImg, false);
    co_await engine::Wait(0);

    // Level 7 gives 7 / 5 * 5 + 1 = 6. Level 10 closes its block, where that sum would give 11, so
    // it takes 10 - 4 = 6.
    int firstOfBlock = level % kBlock != 0 ? level / kBlock * kBlock + 1 : level - (kBlock - 1);
    if (bossProgressStartCount) bossProgressStartCount->text = std::to_string(firstOfBlock);
    if (boss == kBlock) {
        SetShown(bossSet1, true);
        SetShown(bossSet2, false);
        FillDots(bossProgressDots, static_cast<std::size_t>(dotsFilled));
    }
    // At level 10 with a cycle of 5 the remainder is 0 and the step above has emptied the row; a
    // finished block shows it full.
    if (level % kBlock == 0) FillDots(bossProgressDots, bossProgressDots.size());
    log.Info(" -->>   cLvl ", level, ",", (level + 1) % boss);
    SetShown(bossEffectImg, false);
    // True when the next level is a multiple of the cycle: with a cycle of 5, level 4 gets here
    // and has all dots but the last filled.
    if ((level + 1) % boss == 0) {
        SetShown(bossEffectImg, true);
        log.Info("**cLevel : ", level);
        if (progressEndImg) progressEndImg->sprite = level % 8 == 0 ? bonusImg : bossImg;
        if (boss == kBlock && !bossProgressDots.empty()) FillDots(bossProgressDots, bossProgressDots.size() - 1);
        // ShowScores lowers this flag again and leaves out the coin flight when it finds it
        // raised.
        GameManager::isBossLevel = true;
    }
    if (level % kBlock == 0) GameManager::completesForChest = 0;
    co_await engine::Wait(1);
}

void UIHandlerBase::ShowBossIntroIfIs() {
    LevelInfo* info = GameManager::currentLvlInfo.get();
    if (!info || !info->isBossLevel || !bossIntro) return;
    bossIntro->SetActive(true);
    Invoke(kHideIntroCall, kIntroSeconds, [this] { HideBossIntro(); });
}

void UIHandlerBase::HideBossIntro() { SetShown(bossIntro, false); }

}  // namespace BaseGame
