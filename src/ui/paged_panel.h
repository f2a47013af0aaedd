#pragma once
// A row of equal pages side by side on one panel, one on screen at a time: the panel slides
// so that the chosen page stands where the first one was laid out.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

class PagedPanel final : public engine::CopyableBehaviour<PagedPanel> {
public:
    engine::Ref<engine::SceneObject> panel;
    float pageWidth = 1080;
    int pageCount = 1;
    float slideSeconds = 0.3f;
    // The page it opens on when it starts; the first when empty.
    std::function<int()> startPage;

    void Start() override;

    int page() const { return page_; }
    // Kept within the pages.
    void ShowPage(int page);
    void Next() { ShowPage(page_ + 1); }
    void Previous() { ShowPage(page_ - 1); }

    void RemapRefs(const engine::RefRemap& map) override { map(panel); }

private:
    int page_ = 0;
};
