#pragma once
// The chest room: a grid of closed chests, one opened per key. Every opened chest shows and
// pays a random prize; after the third, a video may refill the keys for another turn, at most
// three times while the room exists.
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/routine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ChestHandler final : public engine::CopyableBehaviour<ChestHandler> {
public:
    static inline engine::Ref<ChestHandler> Instance;

    // Each direct child is one chest.
    engine::Ref<engine::SceneObject> chestGrid;
    // Optional: up while no chest of the turn is open.
    engine::Ref<engine::SceneObject> toHide;
    engine::Ref<engine::SceneObject> watchVideoForKeys;
    engine::Ref<engine::SceneObject> backBtn;
    std::vector<engine::Ref<engine::SceneObject>> chests;
    std::vector<engine::Ref<engine::Image>> keys;
    // Optional: the prize of the last opened chest.
    engine::Ref<engine::Text> rewardTxt;
    engine::Ref<engine::ParticleSystem> effect;
    // Pending reward of the keys video.
    bool getkeys = false;
    float _delay = 0.15f;
    int chestsOpen = 0;
    int randChest = 0;
    std::vector<engine::Ref<engine::SceneObject>> chestsToHide;
    int totalVideoViews = 0;
    engine::Ref<engine::SceneObject> coinRef;
    engine::Ref<engine::SceneObject> destinatioPoint;

    void Start() override;
    void OnEnable() override;

    void InitChests();
    void OpenChest(engine::SceneObject& chest);
    void OpenRandomChest();
    // Asks the ad service for a video; a new turn comes when it has been watched.
    void WatchVideoToGetKeys();
    // The keys video's reward: a new turn of three chests.
    void Addmorekeys();
    // Back to the level-complete page.
    void ShowLC();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    void EnableButtons();
    // The chest is taken when the click happens, so quick clicks each open their own.
    engine::Routine OpenChestRoutine(engine::Ref<engine::SceneObject> chest);
    void CloseTurnToClicks();

    // Counts the turns, so a routine of an earlier turn still pays but raises nothing of it.
    int turn_ = 0;
};
