#pragma once
// The rate-us popup: it drops in from above, takes one to five stars and then offers the rate
// button (four or five stars) or the thank-you button. Either confirms: the game is marked as
// rated so the popup is not offered again, and the rate button also opens the game's store page.
#include <vector>

#include "economy/coins_update_event.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

class RatePopHandler final : public engine::CopyableBehaviour<RatePopHandler> {
public:
    static constexpr const char* kRatedKey = "IsRated";

    static inline engine::Ref<RatePopHandler> instance;
    // Raised when the player confirms with either button (the game's no-argument event).
    static inline CoinsUpdateEvent RateSuccessCallBack;

    engine::Ref<engine::SceneObject> PopUp;
    // The filled star of each star, in star order.
    std::vector<engine::Ref<engine::SceneObject>> FillStars;
    engine::Ref<engine::SceneObject> RateBtn;
    engine::Ref<engine::SceneObject> ThankYouBtn;
    engine::Ref<engine::Text> Desc;

    void Awake() override;

    void Open();
    // `StarCount` 1 to the number of stars; any other count changes nothing.
    void StarClick(int StarCount);
    void ThankYouClick();
    void RateClick();
    void Close();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    void Confirm();
};
