#pragma once
// The hint: an arrow on the block to slide next and the way to slide it, the first slide of a
// shortest way from the board as it stands. One hint a level is free; each further one is paid
// for with a rewarded video through the ad service. The arrow goes as soon as a slide starts
// or the board changes. Not on the tutorial levels, whose own arrows show the way already.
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

class SlideHint final : public engine::CopyableBehaviour<SlideHint> {
public:
    static constexpr int kFreeHints = 1;
    static inline engine::Ref<SlideHint> Instance;

    // The next slide of a shortest way to the solved board; none when there is none.
    std::function<std::optional<SuggestedSlide>()> planner;
    // Lies on the hinted block and points the way it slides (+z is its forward).
    engine::Ref<engine::SceneObject> arrow;
    // The rewarded video's pending flag for a paid hint.
    bool videoPending = false;

    void Awake() override;
    void Update() override;

    // Shows the next slide when a hint may be shown now and one is left or paid for: true when
    // the arrow is up.
    bool Show();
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

    engine::Ref<PuzzleTiles> board_;
    int used_ = 0;
    int paid_ = 0;
    // The slide count when the arrow went up: a slide since takes it away.
    int slidesAtShow_ = 0;
};
