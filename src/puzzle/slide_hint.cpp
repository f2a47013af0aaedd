/*
 * Answers a request for a hint by questioning the planner over as many frames as it needs, then
 * laying an arrow on the block. Show opens the question, Think repeats it from Update until the
 * plan is ready, and PutArrow spends the hint. A changed slide count drops the arrow or the
 * question, and Follow resets the counts when the board is replaced, so it runs before they are
 * read.
 */
#include "puzzle/slide_hint.h"

#include <cmath>

#include "flow/game_manager.h"
#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/slide_log.h"
#include "services/ad_manager.h"

namespace {
constexpr int kHintLetter = 'H';

int Slides() { return SlideLog::Instance ? SlideLog::Instance->slides() : 0; }
}  // namespace

void SlideHint::Awake() {
    Instance = engine::Ref<SlideHint>(this);
    // Both callbacks look up Instance when called instead of capturing this object, so they reach
    // whichever hint woke last.
    AdManager::RegisterOffer(AdManager::Offer::Hint, {[] { return Instance ? &Instance->videoPending : nullptr; },
                                                      [] {
                                                          if (Instance) Instance->PaidHint();
                                                      }});
}

void SlideHint::Follow() {
    if (board_ == PuzzleTiles::Instance) return;
    board_ = PuzzleTiles::Instance;
    used_ = paid_ = 0;
    thinking_ = false;
    Hide();
}

void SlideHint::Hide() {
    if (arrow) arrow->SetActive(false);
}

void SlideHint::Update() {
    Follow();
    if (showing() && (Slides() != slidesAtShow_ || !BaseGame::GameManager::gameActive)) Hide();
    if (thinking_ && (Slides() != slidesAtShow_ || !CanShow())) thinking_ = false;
    if (thinking_) Think();
    if (engine().input().keyWentDown(kHintLetter)) Ask();
}

bool SlideHint::CanShow() {
    Follow();
    return board_ && planner && PuzzleController::BoardTakesSlides() &&
           !BaseGame::HelpHandler::IsTutorialLevel(LevelSelectionHandler::currentLevel);
}

bool SlideHint::freeHintLeft() {
    Follow();
    return used_ < kFreeHints;
}

bool SlideHint::Show() {
    if (!CanShow() || !arrow) return false;
    if (showing()) return true;
    if (!freeHintLeft() && paid_ == 0) return false;
    if (!thinking_) {
        thinking_ = true;
        slidesAtShow_ = Slides();
        // The first share of work runs at once, so an easy board can have its arrow up before Show
        // returns.
        Think();
    }
    return thinking_ || showing();
}

void SlideHint::Think() {
    const unsigned long long frame = engine().time().frameCount();
    // Show and Update may both get here in one frame; the second call leaves, so the planner works
    // once a frame.
    if (frame == thoughtOnFrame_) return;
    thoughtOnFrame_ = frame;
    HintPlan plan = planner();
    if (plan.thinking) return;
    thinking_ = false;
    // A plan without a slide ends the question and costs no hint.
    if (plan.slide && plan.slide->block) PutArrow(*plan.slide);
}

void SlideHint::PutArrow(const SuggestedSlide& slide) {
    if (freeHintLeft())
        ++used_;
    else
        --paid_;
    arrow->SetPosition(slide.block->position());
    const engine::Vec3 d = slide.direction;
    // The angle is the turn about y from +z: direction (1, 0, 0) gives 90 degrees and (0, 0, -1)
    // gives 180.
    arrow->SetEulerAngles({0, std::atan2(d.x, d.z) * 180.0f / 3.14159265f, 0});
    arrow->SetActive(true);
    slidesAtShow_ = Slides();
}

bool SlideHint::OfferVideo() {
    auto* ads = AdManager::Instance();
    return ads && CanShow() && ads->OfferVideo(AdManager::Offer::Hint);
}

void SlideHint::PaidHint() {
    // Counted before Show, which needs the credit. If no arrow can go up now, the credit waits
    // until one does or the board changes.
    ++paid_;
    Show();
}
