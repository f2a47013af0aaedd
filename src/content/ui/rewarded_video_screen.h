#pragma once
// What a player sees of our own rewarded video: a full-screen clip of a little car driving over
// hills under a turning sun, the seconds left, and a close button that ends it early (unpaid).
// It follows the local video SDK: shown while that video is on screen, hidden otherwise.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace content {

class RewardedVideoScreen final : public engine::CopyableBehaviour<RewardedVideoScreen> {
public:
    engine::Ref<engine::SceneObject> screen;
    engine::Ref<engine::SceneObject> car;
    engine::Ref<engine::SceneObject> sun;
    engine::Ref<engine::Text> countdown;

    void Update() override;
    // The close button.
    void CloseVideo();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    void DrawClip(float seconds);
    double shownAt_ = -1;
};

// The screen's widgets under `canvas`, hidden until a video plays.
RewardedVideoScreen& BuildRewardedVideoScreen(engine::SceneObject& canvas);

}  // namespace content
