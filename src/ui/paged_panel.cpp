/*
 * Slides the panel to a page clamped to the valid range.
 */
#include "ui/paged_panel.h"

#include <algorithm>

#include "platform/tween/tweens.h"

void PagedPanel::Start() {
    if (!startPage) return;
    ShowPage(startPage());
    // Finishes the slide at once, so the panel opens already in place.
    if (auto* moved = panel.get()) engine::KillTweensOf(*moved, true);
}

void PagedPanel::ShowPage(int page) {
    // A `pageCount` of 0 counts as one page.
    page_ = std::clamp(page, 0, std::max(pageCount, 1) - 1);
    auto* moved = panel.get();
    if (!moved) return;
    engine::KillTweensOf(*moved);
    // Page 2 at width 1080 puts x at -2160.
    engine::LocalMoveAxisTo(*moved, engine::Axis::X, -pageWidth * static_cast<float>(page_), slideSeconds)
        .SetEase(engine::Ease::OutQuad);
}
