#pragma once
// The hint: an arrow on the block to slide next and the way to slide it, the first slide of a
// shortest way from the board as it stands. One hint a level is free; each further one is paid
// for with a rewarded video through the ad service. The arrow goes as soon as a slide starts
// or the board changes. Not on the tutorial levels, whose own arrows show the way already.
// A hard board's search is spread over frames: while it runs the bulb is thinking, and a slide,
// a page over the board or another board puts the question away (a free hint is spent only when
// its arrow goes up).
#include <functional>
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"
#include "puzzle/puzzle_tiles.h"

struct SuggestedSlide {
    engine::Ref<engine::SceneObject> block;
    engine::Vec3 direction;
};

// What the planner has for the board as it stands after a frame's share of thinking: the slide;
// or, still thinking, nothing yet (asked again, it goes on); or neither when there is no slide.
struct HintPlan {
    std::optional<SuggestedSlide> slide;
    bool thinking = false;
};

class SlideHint final : public engine::CopyableBehaviour<SlideHint> {
public:
    static constexpr int kFreeHints = 1;
    static inline engine::Ref<SlideHint> Instance;

    // The next slide of a shortest way to the solved board, a frame's share of work a call.
    std::function<HintPlan()> planner;
    // Lies on the hinted block and points the way it slides (+z is its forward).
    engine::Ref<engine::SceneObject> arrow;
    // The rewarded video's pending flag for a paid hint.
    bool videoPending = false;

    void Awake() override;
    void Update() override;

    // Shows the next slide when a hint may be shown now and one is left or paid for: true when
    // the arrow is up or on its way (thinking).
    bool Show();
    // Asked for a hint whose search is still running.
    bool thinking() const { return thinking_; }
    // Whether the board may be hinted now (a level in play, not paused, no slide running).
    bool CanShow();
    bool freeHintLeft();
    bool showing() const { return arrow && arrow->activeSelf(); }
    // Asks the ad service for a video; the hint shows when it has been watched.
    bool OfferVideo();
    // What the bulb and the H key do: the hint if one is left, else the video for one.
    void Ask() {
        if (!Show()) OfferVideo();
    }
    // The paid hint of a watched video.
    void PaidHint();

    void RemapRefs(const engine::RefRemap& map) override { map(arrow); }

private:
    void Follow();
    void Hide();
    // A frame's share of the search, once a frame; the arrow goes up when it has the answer.
    void Think();
    void PutArrow(const SuggestedSlide& slide);

    engine::Ref<PuzzleTiles> board_;
    int used_ = 0;
    int paid_ = 0;
    // The slide count when the arrow went up (or the hint was asked for): a slide since takes it
    // away (or the question).
    int slidesAtShow_ = 0;
    bool thinking_ = false;
    unsigned long long thoughtOnFrame_ = ~0ull;
};
