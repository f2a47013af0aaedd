#pragma once
// The animated base of a page: its elements fly, fade and grow in when the page is shown, with
// the buttons held back until everything has settled, and fly and fade out when the page
// controller leaves it.
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/vec.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "ui/common_ui_actions.h"
#include "ui/ui_element_set.h"

namespace BaseGame {

class UIBase : public engine::Copyable<UIBase, CommonUIActions> {
public:
    UiElementSet topElements;
    UiElementSet bottomElements;
    UiElementSet leftElements;
    UiElementSet rightElements;
    // Its eases are also those of every fade of the page.
    UiElementSet onlyFadeElements;
    UiElementSet AnimElements;
    UiElementSet scaleElements;
    // The top set takes part in the entrance only when set.
    bool needBtnOpenSound = true;
    // Settle time, computed once when the page is created.
    float totalDelay = 0;
    std::vector<engine::Ref<engine::Button>> buttons;
    bool needTweenOut = true;
    bool needFade = true;
    bool IsScaleAnim = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void TweenInAllElements();
    void TweenOutAllElements();
    void ScaleAllElements();
    virtual void OnCompleteTween();
    // Each graphic fades in to its own alpha as the page was built (a translucent veil stays
    // translucent), and out to 0.
    void FadeIn(engine::SceneObject& element, float delay, float _time);
    // The delay is part of the signature the pages' bindings know; a fade-out starts at once.
    void FadeOut(engine::SceneObject& element, float delay, float _time);
    void ActiveButtons();
    void DeActiveButtons();
    void ScaleLoopObjects();
    void StopScaleLoopObjects();

    // An exit has started and the page is not down yet.
    bool exitPending() const;
    // Ends a pending exit at once (elements at rest, page hidden), so that activating the page
    // again replays its entrance instead of being taken down by the late end of the exit.
    void CompleteExitNow();
    // Ends an entrance under way at once: elements at rest, whole, buttons taking clicks.
    void FinishEntranceNow();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    bool TimeStandsStill() const;
    void CalcTotalPageDelayToSettle();
    void EnterSet(const UiElementSet& set, engine::Vec3 direction);
    // Returns the set's share of the exit time.
    float LeaveSet(const UiElementSet& set, engine::Vec3 direction);
    void FadeInSet(const UiElementSet& set);
    float FadeOutSet(const UiElementSet& set);
    // Moves and fades of the entering and leaving sets jump to their ends.
    void CompleteRunningTweens();
    // The alpha the graphic had when the page first faded it; fades are the only changes the
    // page makes to alphas, so that is the authored one.
    float AuthoredAlphaOf(engine::Graphic& graphic);
    void LetPointerThrough();
    // The page at rest is whole: authored alphas, taking the pointer as built.
    void RestoreAtRest();

    std::vector<std::pair<engine::Ref<engine::Graphic>, float>> authoredAlphas_;
    // Graphics that took the pointer before the exit began.
    std::vector<engine::Ref<engine::Graphic>> heldFromPointer_;
};

}  // namespace BaseGame
