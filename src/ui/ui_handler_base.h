#pragma once
// The page controller of a scene: shows one page at a time with its music, pauses and resumes,
// runs the fade curtain around a level and keeps the sound buttons in step with the mute state.
// It also holds the references that the score, failure, key and progress screens work with.
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/page_numbers.h"

class SoundManager;

namespace BaseGame {

class UIHandlerBase : public engine::CopyableBehaviour<UIHandlerBase> {
public:
    // Kept for the whole run of the app.
    static inline engine::Ref<UIHandlerBase> Instance;
    // The page the next controller opens first; set by whatever loads a scene.
    static inline int StartPageIndex = GamePage::InGame;
    static inline std::string GameSceneName = "GameScene 1";
    static inline int lcIndex = GamePage::LevelComplete;
    static inline int lfIndex = GamePage::LevelFailed;
    static inline int preLf = GamePage::PreFail;
    static inline int starsCollected = 3;
    static inline bool showFishUnlockOnLc = false;

    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::Text> lcLevelNumTxt;
    engine::Ref<SoundManager> _soundManager;
    bool lcskipbtn = false;
    engine::Ref<engine::Button> testVideoButton;
    std::vector<engine::Ref<engine::SceneObject>> pages;
    std::vector<engine::Ref<engine::Text>> textfields;
    int lastPageIndex = -1;
    // The page the vehicle selection's button was pressed on, while the selection is up.
    std::optional<int> pageBeforeFishSelection;
    int currentPageIndex = -1;
    engine::Ref<engine::Image> failtimer;
    engine::Ref<engine::Image> failTimer2;
    engine::Ref<engine::SceneObject> tapbtn;
    engine::Ref<engine::SceneObject> resumeBtn;
    engine::Ref<engine::SceneObject> normalTimer;
    engine::Ref<engine::SceneObject> skipLevel;
    engine::Ref<engine::SceneObject> FishBtn;
    engine::Ref<engine::SceneObject> bossLvlBtn;
    engine::Ref<engine::SceneObject> chestBtn;
    engine::Ref<engine::SceneObject> comingSoonPopup;
    engine::Ref<engine::SceneObject> bonusBtn;
    engine::Ref<engine::SceneObject> lvlSkippedInfo;
    engine::Ref<engine::Text> timerTxt;
    std::vector<engine::Ref<engine::SceneObject>> TryAgainTypes;
    std::vector<engine::Ref<engine::Animator>> starAnimators;
    engine::Ref<engine::SceneObject> bossSet1;
    engine::Ref<engine::SceneObject> bossSet2;
    std::vector<engine::Ref<engine::SceneObject>> bossProgressDots;
    engine::Ref<engine::Image> bossEffectImg;
    engine::Ref<engine::Image> fishProgressBar;
    engine::Ref<engine::Image> progressEndImg;
    // Sprite ids.
    std::string bossImg;
    std::string bonusImg;
    engine::Ref<engine::Text> fishProgressTxt;
    engine::Ref<engine::Text> bossProgressStartCount;
    int totalFails = 0;
    engine::Ref<engine::SceneObject> coinRef;
    engine::Ref<engine::SceneObject> destinatioPoint;
    engine::Ref<engine::SceneObject> creationPoint;
    engine::Ref<engine::SceneObject> bossIntro;
    float timerVal = 5;
    bool startTimer = false;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::SceneObject> sounOn;
    engine::Ref<engine::SceneObject> soundOff;
    std::vector<engine::Ref<engine::SceneObject>> stars;
    std::vector<engine::Ref<engine::SceneObject>> keys;
    engine::Color keysDefaultColor;
    engine::Ref<engine::SceneObject> keyRef;
    engine::Ref<engine::SceneObject> starPeiceRef;
    engine::Ref<engine::SceneObject> keyOrgPoint;
    engine::Ref<engine::SceneObject> keyGenPoint;
    int index = 0;
    engine::Ref<engine::Animator> fadeAnimator;
    int timesChecked = 0;

    // Creation; a game-scene controller extends it.
    void Awake() override;
    void Start() override;
    // The pre-fail countdown; a game-scene controller replaces it.
    void Update() override;

    void ShowPage(int page, float delay);
    void ShowPage(int page);
    // Hides whatever page is up, waits `_delay` seconds of game time (a zero wait still ends
    // on the next frame at time scale 0) and shows `page` with its music.
    engine::Routine ShowPageFun(int page, float _delay);

    // The latest page asked for on the current controller is one other than the in-game page:
    // the board lies behind it.
    static bool BoardCovered();

    virtual void PauseGame();
    virtual void ResumeGame();

    // A failed attempt: every other fail of a scene goes on at once, the others open the
    // pre-fail page with its offer.
    void Fail();
    void ShowFail(const std::string& str);
    void ContinueGame();
    void VideoContinue();
    void cancelTimer();
    // The level-failed page after `val` seconds of game time, with its scores.
    engine::Routine ShowRetryPage(int val);
    // The level-failed page offers the skip: from the third fail of the scene, past the first
    // level, and where a next level exists.
    bool SkipOffered() const;
    void ShowFailScores();
    // Leaving the level: the menu on its replay page, the level again, the menu's first page.
    void Retry();
    virtual void OnlyRetry();
    void GoMenu();

    void FadeInGame();
    void FadeOutGame();
    void HideScreenOpen();

    void SoundOn();
    void SoundOff();
    void CheckSoundBtn();

    // Scheduled every second after the vehicle selection closes.
    void CheckIngameUiActive();

    // Key slots lit for the stored keys; run at every level start.
    void ShowStoredKeys();
    // Flies a new key from the road into slot `indx`, which shows from the next level start.
    engine::Routine CollectAKey(int indx);

    // The level-complete score screen: draws a score, counts score, coins and time up, lights
    // the stars, starts the boss and vehicle progress, pays the coins and flies them in.
    engine::Routine ShowScores();
    // Back from the chest room: counts up again what this level already earned, paying and
    // storing nothing a second time.
    engine::Routine ShowScoresFromChest();
    // The coin fly-in of the score screen: the picture only, the coins are paid already.
    void CollectCoinAnimation();
    engine::Routine ShowStars();
    // Label callbacks of the count-up tweens.
    void OnUpdateVal(int val);
    void OnUpdateCash(int val);
    void OnFlipUpdate(int val);
    void OnUpdateVal2(int val);
    void OnUpdateCash2(int val);
    void OnFlipUpdate2(int val);
    void ShowScoreIngame(const std::string& str);
    // A star picked up on the road flies to the next HUD slot. `tr` is read before the first
    // wait only, so the caller may destroy it right after starting the routine; `indx` is
    // not used.
    engine::Routine CollectStar(int indx, const engine::SceneObject& tr);
    void ShowStar(int i);
    void HideStars();
    void ResetLCStars();
    engine::Routine StarFillEffect();

    // Boss-level progress on the level-complete page and the boss intro of a level start.
    engine::Routine ShowBossLevelProgress();
    void ShowBossIntroIfIs();
    void HideBossIntro();

    // Vehicle progress: the bar counts the levels toward the next vehicle that unlocks by level,
    // and unlocks it when full.
    engine::Routine CalcFishProgress();
    float GetFishFillAmound() const;
    void ShowFishBtn(bool _action);
    void ShowFishSelection();
    void ShowFishSelectionFromFishUnlock();
    void CloseFishSelection();
    // The garage's back arrow: back to the page the vehicle selection was opened from, the
    // in-game page when it came up after a vehicle unlock.
    void LeaveFishSelection();

    void RemapRefs(const engine::RefRemap& map) override;

protected:
    // One step of the continue offer's countdown.
    void CountDown();

private:
    void StartCountUps(int score, int coins, int seconds);

    // Page requests so far; only the newest is shown.
    int pageRequests_ = 0;
    // The scene's overlay and loading page, where the scene has them.
    void HideOverlayCanvas();
    void DestroyLoadingPage();
    void HidePagesUp();
    void ShowPageObject(int page);
    void PlayPageMusic(int page);
    // The active scene's name contains the game scene's name.
    bool InGameScene() const;
};

}  // namespace BaseGame
