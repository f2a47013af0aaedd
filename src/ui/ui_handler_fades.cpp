/*
 * Plays the curtain over the game by firing the "in" or "out" trigger on fadeAnimator and
 * scheduling HideScreenOpen() to switch the curtain object off afterwards. Both fades rely on
 * timed calls, so they return while the curtain is still up. With no curtain they log an error and
 * schedule nothing.
 */
#include "platform/core/engine.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {
namespace {
const std::string kHideCurtainCall = "HideScreenOpen";
const std::string kBossIntroCall = "ShowBossIntroIfIs";
constexpr float kBossIntroDelay = 1;
constexpr float kFadeInCurtainSeconds = 2;
constexpr float kFadeOutCurtainSeconds = 1.7f;
}  // namespace

void UIHandlerBase::FadeInGame() {
    engine::Animator* curtain = fadeAnimator.get();
    if (!curtain) {
        engine().log().Error("no fade curtain ", object().name());
        return;
    }
    curtain->object().SetActive(true);
    curtain->SetEnabled(true);
    if (curtain->enabled()) curtain->SetTrigger("in");
    Invoke(kHideCurtainCall, kFadeInCurtainSeconds, [this] { HideScreenOpen(); });
    // The boss intro is due after 1 second, while the curtain object stays on until 2.
    Invoke(kBossIntroCall, kBossIntroDelay, [this] { ShowBossIntroIfIs(); });
}

void UIHandlerBase::FadeOutGame() {
    engine::Animator* curtain = fadeAnimator.get();
    if (!curtain) {
        engine().log().Error("no fade curtain ", object().name());
        return;
    }
    curtain->SetEnabled(true);
    curtain->object().SetActive(true);
    if (curtain->enabled()) curtain->SetTrigger("out");
    Invoke(kHideCurtainCall, kFadeOutCurtainSeconds, [this] { HideScreenOpen(); });
}

void UIHandlerBase::HideScreenOpen() {
    if (fadeAnimator) fadeAnimator->object().SetActive(false);
}

}  // namespace BaseGame
