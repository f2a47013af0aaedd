/*
 * Brings a page controller up, tells whether the board is covered and switches between play and
 * pause. Awake publishes the controller as Instance, then Start opens the page left in
 * StartPageIndex, so that index has to be set before the scene loads. Page changes here run
 * through the ShowPageFun routine, while the flags in GameManager carry the play state.
 */
#include "ui/ui_handler_base.h"

#include "flow/game_manager.h"
#include "platform/core/engine.h"
#include "services/sound_manager.h"
#include "ui/page_numbers.h"

namespace BaseGame {
namespace {
// CancelInvoke finds the repeating call by this name, so it must match the one CloseFishSelection
// schedules under.
const std::string kCheckIngameCall = "CheckIngameUiActive";
}  // namespace

void UIHandlerBase::Awake() {
    Instance = engine::Ref<UIHandlerBase>(this);
    CheckSoundBtn();
}

void UIHandlerBase::Start() {
    lcskipbtn = false;
    auto& e = engine();
    e.log().Info(" StartPageIndex ", StartPageIndex);
    StartRoutine(ShowPageFun(StartPageIndex, 0));
    if (e.scenes().activeName() == GameSceneName && testVideoButton) testVideoButton->object().SetActive(false);
    totalFails = 0;
    // Diagnostics are for development: from here on no line reaches the log.
    e.log().SetEnabled(false);
}

bool UIHandlerBase::BoardCovered() {
    const UIHandlerBase* controller = Instance.get();
    // An index of -1, before a first page is asked for, counts as uncovered, and so does having no
    // controller.
    return controller && controller->currentPageIndex != GamePage::InGame && controller->currentPageIndex >= 0;
}

void UIHandlerBase::PauseGame() {
    GameManager::isPause = true;
    StartRoutine(ShowPageFun(GamePage::Settings, 0));
}

void UIHandlerBase::ResumeGame() {
    GameManager::isPause = false;
    StartRoutine(ShowPageFun(GamePage::InGame, 0));
}

void UIHandlerBase::CheckIngameUiActive() {
    if (!GameManager::gameActive) return;
    StartRoutine(ShowPageFun(GamePage::InGame, 0));
    ++timesChecked;
    // Ticks that come while play is stopped return above uncounted, so the repeat goes on until
    // two ticks have found play running.
    if (timesChecked > 1) CancelInvoke(kCheckIngameCall);
}

// Lists the non-static Ref members, single and in vectors; a new one in the header needs its line
// here too.
void UIHandlerBase::RemapRefs(const engine::RefRemap& map) {
    map(levelTxt);
    map(lcLevelNumTxt);
    map(_soundManager);
    map(testVideoButton);
    map(pages);
    map(textfields);
    map(failtimer);
    map(failTimer2);
    map(tapbtn);
    map(resumeBtn);
    map(normalTimer);
    map(skipLevel);
    map(FishBtn);
    map(bossLvlBtn);
    map(chestBtn);
    map(comingSoonPopup);
    map(bonusBtn);
    map(lvlSkippedInfo);
    map(timerTxt);
    map(TryAgainTypes);
    map(starAnimators);
    map(bossSet1);
    map(bossSet2);
    map(bossProgressDots);
    map(bossEffectImg);
    map(fishProgressBar);
    map(progressEndImg);
    map(fishProgressTxt);
    map(bossProgressStartCount);
    map(coinRef);
    map(destinatioPoint);
    map(creationPoint);
    map(bossIntro);
    map(continueBtn);
    map(sounOn);
    map(soundOff);
    map(stars);
    map(keys);
    map(keyRef);
    map(starPeiceRef);
    map(keyOrgPoint);
    map(keyGenPoint);
    map(fadeAnimator);
}

}  // namespace BaseGame
