#include "ui/display_with_delay.h"

#include <algorithm>

#include "platform/core/scene_object.h"

namespace {

template <class T>
bool Listed(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == item; });
}

}  // namespace

void DisplayWithDelay::Start() { StartRoutine(Reveal()); }

engine::Routine DisplayWithDelay::Reveal() {
    // Only what is there now: graphics added later are left alone. The references die with
    // their objects, so one destroyed meanwhile is skipped.
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::Text>> texts;
    for (auto* image : object().GetComponentsInChildren<engine::Image>(true)) images.emplace_back(image);
    for (auto* text : object().GetComponentsInChildren<engine::Text>(true)) texts.emplace_back(text);
    for (auto& image : images) image->SetEnabled(false);
    for (auto& text : texts) text->SetEnabled(false);
    co_await engine::Wait(delay);
    for (auto& image : images)
        if (image && !Listed(imgExceptions, image.get())) image->SetEnabled(true);
    for (auto& text : texts)
        if (text && !Listed(txtExceptions, text.get())) text->SetEnabled(true);
}
