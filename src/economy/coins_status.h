#pragma once
// A coin counter label: shows "+" and the balance, less the coins still flying in, and follows
// every change while enabled.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

class CoinsStatus final : public engine::CopyableBehaviour<CoinsStatus> {
public:
    // Found at the first enable when not set: the first label on the object or below it.
    engine::Ref<engine::Text> txt;

    void OnEnable() override;
    void OnDisable() override;
    // Catches up as flying coins land.
    void Update() override;
    void updateCoins();

    void RemapRefs(const engine::RefRemap& map) override { map(txt); }

private:
    int shownOnTheirWay_ = 0;
};
