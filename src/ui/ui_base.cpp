/*
 * Moves, fades and scales a page's element sets in when the page is enabled and out when it is
 * told to leave. Awake sums totalDelay once; the entrance relies on it to schedule the return of
 * the buttons. An exit pushes the elements off their places, then a delayed call shifts them back
 * and deactivates the page. That pending call is also the sole mark that an exit is running. Both
 * directions take an element's current position as its resting place, so running tweens are
 * completed before an exit measures from there.
 */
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
    // A page shown while the game's time stands still (the pause page and those opened from
    // it) would never finish entering nor enable its buttons: it stands there at once.
    if (TimeStandsStill()) {
        ActiveButtons();
        return;
    }
    DeActiveButtons();
    TweenInAllElements();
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
    // Tweens and the delayed end would not advance at time scale 0, so the page goes down directly
    // with its elements at the ends of their moves.
    if (TimeStandsStill()) {
        CompleteRunningTweens();
        object().SetActive(false);
        return;
    }
    // An entrance still under way would fight the exit and leave the elements where they were
    // caught; the exit starts from the resting places and full colour.
    CompleteRunningTweens();
    // The sets leave side by side, yet their times add up: four filled sets of 0.4 s, no fade-only
    // elements and the margin make 1.8 s.
    float t = 0;
    t += LeaveSet(topElements, kUp);
    t += LeaveSet(bottomElements, kDown);
    t += LeaveSet(leftElements, kLeft);
    t += LeaveSet(rightElements, kRight);
    t += FadeOutSet(onlyFadeElements);
    // The end has to come after the last move, because OnCompleteTween shifts by a fixed distance
    // from wherever an element stands.
    Invoke(kCompleteCall, t + kExitEndMargin, [this] { OnCompleteTween(); });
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
    // Each set goes back against its exit direction: a top element that left from y 100 to 600
    // returns to 100. This holds only while distance is the same as when the exit began. Alphas
    // are not restored here.
    for (Back back : {Back{topElements, kDown}, Back{bottomElements, kUp}, Back{leftElements, kRight},
                      Back{rightElements, kLeft}})
        ForEachElement(back.set, [&](engine::SceneObject& element, std::size_t) {
            element.SetLocalPosition(element.localPosition() + back.direction * back.set.distance);
        });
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
    for (const UiElementSet* set : {&topElements, &bottomElements, &leftElements, &rightElements, &onlyFadeElements})
        ForEachElement(*set, [](engine::SceneObject& element, std::size_t) {
            // Completed rather than merely stopped: an element frozen halfway would be taken as
            // being at rest by the next measurement.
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

// A new member that holds a Ref needs its line here, or it keeps referring to the objects it had
// before the remap.
void UIBase::RemapRefs(const engine::RefRemap& map) {
    for (UiElementSet* set : {&topElements, &bottomElements, &leftElements, &rightElements, &onlyFadeElements,
                              &AnimElements, &scaleElements})
        map(set->elements);
    map(buttons);
    // Only the graphics are remapped; the recorded alphas stay with them, so a page copied while
    // faded still knows its authored values.
    for (auto& entry : authoredAlphas_) map(entry.first);
}

}  // namespace BaseGame
