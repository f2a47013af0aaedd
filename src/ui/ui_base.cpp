#include "ui/ui_base.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace BaseGame {
namespace {

const std::string kCompleteCall = "OnCompleteTween";
const std::string kButtonsCall = "ActiveButtons";
constexpr float kExitEndMargin = 0.2f;

const engine::Vec3 kUp{0, 1, 0};
const engine::Vec3 kDown{0, -1, 0};
const engine::Vec3 kLeft{-1, 0, 0};
const engine::Vec3 kRight{1, 0, 0};

// Images first, then texts, the element itself included.
template <class Fn>
void ForEachGraphic(engine::SceneObject& element, Fn fn) {
    for (auto* image : element.GetComponentsInChildren<engine::Image>()) fn(*image);
    for (auto* text : element.GetComponentsInChildren<engine::Text>()) fn(*text);
}

// The live elements of a set with their entrance numbers.
template <class Fn>
void ForEachElement(const UiElementSet& set, Fn fn) {
    for (std::size_t i = 0; i < set.elements.size(); ++i)
        if (auto* element = set.elements[i].get()) fn(*element, i);
}

// An empty set adds nothing to the exit time. Delay and elementsDelay are left out because the
// elements of a leaving set start together.
float SetShare(const UiElementSet& set) { return set.elements.empty() ? 0 : set.time; }

}  // namespace

void UIBase::Awake() { CalcTotalPageDelayToSettle(); }

void UIBase::OnEnable() {
    DeActiveButtons();
    TweenInAllElements();
    if (TimeStandsStill()) FinishEntranceNow();
}

// The one rule for time standing still (the pause page and the pages opened from it): what
// would enter or leave on game time never would, so it enters or leaves at once instead.
void UIBase::Update() {
    if (!TimeStandsStill()) return;
    if (exitPending())
        CompleteExitNow();
    else if (IsInvoking(kButtonsCall))
        FinishEntranceNow();
}

void UIBase::FinishEntranceNow() {
    CancelInvoke(kButtonsCall);
    CompleteRunningTweens();
    ActiveButtons();
}

bool UIBase::TimeStandsStill() const { return engine().time().timeScale() <= 0; }

// Adds onto totalDelay, so a second run would double it. A set of three elements with default
// timing gives 0 + 0.4 + 3 * 0.01 = 0.43 s, and two such sets give 0.86 s, although either one is
// at rest after 0.42 s.
void UIBase::CalcTotalPageDelayToSettle() {
    // The sets play side by side, yet their times add up: the page settles late, never early.
    for (const UiElementSet* set : {&topElements, &bottomElements, &leftElements, &rightElements, &onlyFadeElements}) {
        if (set->elements.empty()) continue;
        totalDelay += set->Delay + set->time + static_cast<float>(set->elements.size()) * set->elementsDelay;
    }
}

void UIBase::TweenInAllElements() {
    // With the flag off the top elements simply stand at their places; totalDelay still counts
    // their time.
    if (needBtnOpenSound) EnterSet(topElements, kUp);
    EnterSet(bottomElements, kDown);
    EnterSet(leftElements, kLeft);
    EnterSet(rightElements, kRight);
    FadeInSet(onlyFadeElements);
    ScaleAllElements();
    // The buttons return by the clock, not by the end of a tween, so set timings changed after
    // Awake do not move this moment.
    Invoke(kButtonsCall, totalDelay, [this] { ActiveButtons(); });
}

void UIBase::EnterSet(const UiElementSet& set, engine::Vec3 direction) {
    ForEachElement(set, [&](engine::SceneObject& element, std::size_t i) {
        float delay = set.StartDelayOf(i);
        if (set.needFade) FadeIn(element, delay, set.time);
        // The resting place has to be read before the shift. With distance 500, a top element at y
        // 100 jumps to 600 and travels back to 100.
        engine::Vec3 rest = element.localPosition();
        // Shifted right away rather than after the delay, so a later element waits off its place
        // instead of showing at rest first.
        element.SetLocalPosition(rest + direction * set.distance);
        engine::LocalMoveTo(element, rest, set.time).SetDelay(delay).SetEase(set.momentEaseIn);
    });
}

void UIBase::FadeInSet(const UiElementSet& set) {
    ForEachElement(set, [&](engine::SceneObject& element, std::size_t i) { FadeIn(element, set.StartDelayOf(i), set.time); });
}

void UIBase::ScaleAllElements() {
    const UiElementSet& set = scaleElements;
    ForEachElement(set, [&](engine::SceneObject& element, std::size_t i) {
        element.SetLocalScale({0, 0, 0});
        // The target is scale one whatever scale the element had before, so an element built at
        // another size does not get that size back.
        engine::ScaleTo(element, engine::Vec3::One(), set.time).SetDelay(set.StartDelayOf(i)).SetEase(set.momentEaseIn);
    });
}

void UIBase::FadeIn(engine::SceneObject& element, float delay, float _time) {
    // The page's own flag overrides the needFade of a set, and it covers the fade-only set too,
    // whose elements then just stand there.
    if (!needFade) return;
    ForEachGraphic(element, [&](engine::Graphic& graphic) {
        // Must come before the alpha is set to 0, or a first fade would record 0 as the authored
        // value and the graphic would stay invisible.
        float alpha = AuthoredAlphaOf(graphic);
        graphic.SetAlpha(0);
        engine::FadeTo(graphic, alpha, _time).SetDelay(delay).SetEase(onlyFadeElements.momentEaseIn);
    });
}

void UIBase::FadeOut(engine::SceneObject& element, float, float _time) {
    ForEachGraphic(element, [&](engine::Graphic& graphic) {
        // Called for its record, not its result: a page that appeared without fading has stored
        // nothing yet, and the next entrance would otherwise take the faded-out 0 for the authored
        // alpha.
        AuthoredAlphaOf(graphic);
        engine::FadeTo(graphic, 0, _time).SetEase(onlyFadeElements.momentEaseOut);
    });
}

float UIBase::AuthoredAlphaOf(engine::Graphic& graphic) {
    // Entries whose graphic is gone are dropped first, which keeps the list from growing as
    // children come and go.
    std::erase_if(authoredAlphas_, [](const auto& entry) { return !entry.first; });
    for (const auto& [known, alpha] : authoredAlphas_)
        if (known.get() == &graphic) return alpha;
    // First meeting with this graphic: its present alpha becomes the authored one for later fades.
    authoredAlphas_.emplace_back(&graphic, graphic.alpha());
    return graphic.alpha();
}

void UIBase::TweenOutAllElements() {
    if (!needTweenOut) {
        object().SetActive(false);
        return;
    }
    // A second request while leaving would push the elements out twice and bring them back
    // twice, off their places for good.
    if (exitPending()) return;
    // An entrance still under way would fight the exit and leave the elements where they were
    // caught; the exit starts from the resting places and full colour.
    CancelInvoke(kButtonsCall);
    CompleteRunningTweens();
    DeActiveButtons();
    // What is on its way out is no longer there for the pointer: a fading veil would swallow
    // the presses meant for the page that replaces it.
    LetPointerThrough();
    float t = 0;
    t += LeaveSet(topElements, kUp);
    t += LeaveSet(bottomElements, kDown);
    t += LeaveSet(leftElements, kLeft);
    t += LeaveSet(rightElements, kRight);
    t += FadeOutSet(onlyFadeElements);
    Invoke(kCompleteCall, t + kExitEndMargin, [this] { OnCompleteTween(); });
    if (TimeStandsStill()) CompleteExitNow();
}

void UIBase::LetPointerThrough() {
    for (auto* graphic : object().GetComponentsInChildren<engine::Graphic>(true)) {
        if (!graphic->raycastTarget) continue;
        graphic->raycastTarget = false;
        heldFromPointer_.emplace_back(graphic);
    }
}

void UIBase::RestoreAtRest() {
    // Whole again for the next showing, however it comes: its entrance fades from these, and
    // a showing that skips the entrance shows them as they are.
    for (auto& [graphic, alpha] : authoredAlphas_)
        if (graphic) graphic->SetAlpha(alpha);
    for (auto& graphic : heldFromPointer_)
        if (graphic) graphic->raycastTarget = true;
    heldFromPointer_.clear();
}

float UIBase::LeaveSet(const UiElementSet& set, engine::Vec3 direction) {
    ForEachElement(set, [&](engine::SceneObject& element, std::size_t) {
        if (set.needFade) FadeOut(element, 0, set.time);
        engine::LocalMoveTo(element, element.localPosition() + direction * set.distance, set.time)
            .SetEase(set.momentEaseOut);
    });
    return SetShare(set);
}

float UIBase::FadeOutSet(const UiElementSet& set) {
    ForEachElement(set, [&](engine::SceneObject& element, std::size_t) { FadeOut(element, 0, set.time); });
    return SetShare(set);
}

void UIBase::OnCompleteTween() {
    struct Back {
        const UiElementSet& set;
        engine::Vec3 direction;
    };
    for (Back back : {Back{topElements, kDown}, Back{bottomElements, kUp}, Back{leftElements, kRight},
                      Back{rightElements, kLeft}})
        ForEachElement(back.set, [&](engine::SceneObject& element, std::size_t) {
            element.SetLocalPosition(element.localPosition() + back.direction * back.set.distance);
        });
    RestoreAtRest();
    object().SetActive(false);
}

bool UIBase::exitPending() const { return IsInvoking(kCompleteCall); }

void UIBase::CompleteExitNow() {
    if (!exitPending()) return;
    // The order matters: the scheduled end is cancelled so it cannot shift the elements a second
    // time, the tweens jump to the far ends, and only from there does the shift back land on the
    // resting places.
    CancelInvoke(kCompleteCall);
    CompleteRunningTweens();
    OnCompleteTween();
}

void UIBase::CompleteRunningTweens() {
    for (const UiElementSet* set :
         {&topElements, &bottomElements, &leftElements, &rightElements, &onlyFadeElements, &scaleElements})
        ForEachElement(*set, [](engine::SceneObject& element, std::size_t) {
            engine::KillTweensOf(element, true);
            ForEachGraphic(element, [](engine::Graphic& graphic) { engine::KillTweensOf(graphic, true); });
        });
}

void UIBase::ActiveButtons() {
    for (auto& button : buttons)
        if (button) button->interactable = true;
}

void UIBase::DeActiveButtons() {
    for (auto& button : buttons)
        if (button) button->interactable = false;
}

void UIBase::ScaleLoopObjects() {
    if (!IsScaleAnim) return;
    ForEachElement(AnimElements, [](engine::SceneObject& element, std::size_t) {
        // Loops without end until StopScaleLoopObjects kills it.
        engine::PunchScale(element, {0.1f, 0.1f, 0.1f}, 1, 1, 1).SetLoops(-1, engine::LoopType::Yoyo);
    });
}

void UIBase::StopScaleLoopObjects() {
    // Kills by element, not by animation, so an element that also belongs to an entering set would
    // lose its move as well.
    ForEachElement(AnimElements, [](engine::SceneObject& element, std::size_t) { engine::KillTweensOf(element); });
}

void UIBase::RemapRefs(const engine::RefRemap& map) {
    for (UiElementSet* set : {&topElements, &bottomElements, &leftElements, &rightElements, &onlyFadeElements,
                              &AnimElements, &scaleElements})
        map(set->elements);
    map(buttons);
    for (auto& entry : authoredAlphas_) map(entry.first);
    map(heldFromPointer_);
}

}  // namespace BaseGame
