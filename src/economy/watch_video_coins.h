#pragma once
// Coins for a rewarded video, and a video-free grant: the wallet grows at once, and the coins
// fly to the counter, which shows them two seconds later.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/routine/routine.h"

class WatchVideoCoins final : public engine::CopyableBehaviour<WatchVideoCoins> {
public:
    static inline engine::Ref<WatchVideoCoins> Instance;

    // Pending reward of the coins video.
    bool watchcoins = false;
    engine::Ref<engine::SceneObject> coinRef;
    engine::Ref<engine::SceneObject> genPoint;
    engine::Ref<engine::SceneObject> destinPoint;
    int CoinsToAdd = 1000;

    void Start() override;

    // Asks the ad service for a video; the coins come when it has been watched.
    void WatchVideoToGetCoins();
    // The coins video's reward.
    void CollectCoinAnimation();
    // The video-free grant, always 1000 coins.
    void NotifCoinAnimation();

    void RemapRefs(const engine::RefRemap& map) override {
        map(coinRef);
        map(genPoint);
        map(destinPoint);
    }
};
