#pragma once
// A picture from the TextureLibrary (by sprite id; no sprite draws a plain colour), optionally
// showing only part of itself as a progress bar or a countdown ring.
#include <string>

#include "platform/ui/graphic.h"

namespace engine {

class Image final : public Copyable<Image, Graphic> {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    // Where the fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones,
    // any side's middle for radial ones.
    enum class FillOrigin { Bottom, Right, Top, Left };

    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    // Radial fills only.
    bool fillClockwise = true;
    // Fit the sprite inside the rectangle with its own proportions instead of stretching it.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1 (a value that is not a number counts as 0).
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace engine
