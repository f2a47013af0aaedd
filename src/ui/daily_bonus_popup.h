#pragma once
// The daily-bonus popup behind the in-game gift button: the eight-day calendar, today's amount
// or the wait until the next claim, and a claim button that pays into the wallet with a coin
// fly-in. Play is paused while it is up.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace BaseGame {

class DailyBonusPopup final : public engine::CopyableBehaviour<DailyBonusPopup> {
public:
    static inline const engine::Color kClaimedColor = engine::Color::Hex(0x4cc35a);
    static inline const engine::Color kTodayColor = engine::Color::Hex(0xf5a623);
    static inline const engine::Color kLaterColor = engine::Color::Hex(0x5b6b7b);

    // One per calendar day: its backdrop and its amount.
    std::vector<engine::Ref<engine::Image>> dayCells;
    std::vector<engine::Ref<engine::Text>> dayAmounts;
    // Today's amount, or how long until the next one.
    engine::Ref<engine::Text> statusTxt;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::SceneObject> coinRef;
    engine::Ref<engine::SceneObject> genPoint;
    engine::Ref<engine::SceneObject> destinPoint;

    // Shows the popup over the game.
    void Open();
    void Close();
    void Claim();

    void OnEnable() override;
    void Update() override;

    void RemapRefs(const engine::RefRemap& map) override;

private:
    void Refresh();

    bool pausedBefore_ = false;
    double nextRefresh_ = 0;
};

}  // namespace BaseGame
