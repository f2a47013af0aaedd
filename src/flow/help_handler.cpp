/*
 * Runs the tutorial hints as small scripts, one per level. `ShowHelps` resets the step, shows the
 * level's hint if its done flag is not set, and locks all blocks but the first one to move. Each
 * `FinishHelp` then stores a flag and moves on one step, or hides the hint after the last. `count`
 * holds the step between calls, and `GameManager::gameActive` is switched off and on around the
 * hints.
 */
#include "flow/help_handler.h"

#include <array>
#include <span>
#include <string>

#include "economy/prefs_codec.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_tiles.h"

namespace BaseGame {
namespace {

// What a finished step of levels 2 to 5 logs and which flag it stores.
struct StepRecord {
    int logNumber;
    int flagNumber;
};

constexpr std::array<StepRecord, 2> kLevel2 = {{{1, 1}, {2, 2}}};
// Flags are shared between levels: step 0 here stores help2, which is also level 2's done flag,
// and step 1 stores help3, level 3's own.
constexpr std::array<StepRecord, 2> kLevel3 = {{{2, 2}, {3, 3}}};
constexpr std::array<StepRecord, 5> kLevel4 = {{{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}};
// The two numbers of a record can differ: step 0 logs 4 but stores help9.
constexpr std::array<StepRecord, 3> kLevel5 = {{{4, 9}, {5, 10}, {6, 11}}};

// The steps of a level's script; empty for level 1 and the levels without a tutorial.
std::span<const StepRecord> StepsOf(int level) {
    switch (level) {
        case 2: return kLevel2;
        case 3: return kLevel3;
        case 4: return kLevel4;
        case 5: return kLevel5;
        default: return {};
    }
}

// The flag whose 1 marks each tutorial level as done.
constexpr std::array<int, HelpHandler::kTutorialLevels> kDoneFlag = {1, 2, 3, 4, 9};

std::string FlagKey(int flag) { return "help" + std::to_string(flag); }

bool IsTutorialLevel(int level) { return level >= 1 && level <= HelpHandler::kTutorialLevels; }

// An index without a child is ignored, so a hint may have fewer children than its script has
// steps.
void SetChildActive(engine::SceneObject& hint, int index, bool active) {
    if (index >= 0 && static_cast<std::size_t>(index) < hint.childCount())
        hint.child(static_cast<std::size_t>(index)).SetActive(active);
}

}  // namespace

void HelpHandler::Awake() { Instance = engine::Ref<HelpHandler>(this); }

void HelpHandler::Update() {
    if (resetKeyEnabled && engine().input().keyWentDown(engine::Key::Delete)) ResetFlags();
}

engine::SceneObject* HelpHandler::HintOf(int level) const {
    if (!IsTutorialLevel(level) || static_cast<std::size_t>(level) > helps.size()) return nullptr;
    return helps[static_cast<std::size_t>(level - 1)].get();
}

engine::SceneObject* HelpHandler::ShownHint(int level) const {
    engine::SceneObject* hint = HintOf(level);
    return hint && hint->activeSelf() ? hint : nullptr;
}

// Returns a pointer so that "no block here" stays distinct from block 0. It points into
// `stepBlocks` and must not be kept across a change to that list.
const int* HelpHandler::StepBlock(int level, int step) const {
    if (!IsTutorialLevel(level) || static_cast<std::size_t>(level) > stepBlocks.size() || step < 0) return nullptr;
    const auto& blocks = stepBlocks[static_cast<std::size_t>(level - 1)];
    return static_cast<std::size_t>(step) < blocks.size() ? &blocks[static_cast<std::size_t>(step)] : nullptr;
}

// Without level info or a board below it, the locks stay as they are.
void HelpHandler::LockAllBut(int block) const {
    LevelInfo* info = GameManager::currentLvlInfo.get();
    if (!info) return;
    if (auto* board = info->object().GetComponentInChildren<PuzzleTiles>(true)) board->LockAllBut({block});
}

void HelpHandler::ShowHelps() {
    const int level = LevelSelectionHandler::currentLevel;
    engine().log().Error("ShowHelps", level);
    // Each level's script starts at its first step, also when the level before ended in this
    // scene (the next level after a vehicle unlock starts without a reload).
    count = 0;
    for (auto& hint : helps)
        if (hint) hint->SetActive(false);
    engine::SceneObject* hint = HintOf(level);
    if (!hint) return;
    // The flag is written with `SetBool` and read as an integer, so this relies on true being
    // stored as 1.
    if (engine::CurrentPrefs().GetInt(FlagKey(kDoneFlag[static_cast<std::size_t>(level - 1)]), 0) == 1) return;
    hint->SetActive(true);
    if (const int* block = StepBlock(level, 0)) LockAllBut(*block);
    // Level 1 shows its hint while play goes on; the later tutorial levels hold play until
    // `FinishHelp` is called.
    if (level == 1) return;
    GameManager::gameActive = false;
    if (LevelInfo* info = GameManager::currentLvlInfo.get(); info && info->helpBlock) info->helpBlock->SetActive(true);
}

void HelpHandler::FinishHelp() {
    auto& log = engine().log();
    log.Info("FinishHelp ");
    const int level = LevelSelectionHandler::currentLevel;
    // Only a visible hint counts as a running tutorial. Once it is hidden, further calls skip the
    // script and just make sure play is active.
    if (engine::SceneObject* hint = ShownHint(level)) {
        if (level == 1) {
            log.Info("FinishHelp ", 0);
            PrefsCodec::SetBool(FlagKey(1), true);
            hint->SetActive(false);
        } else {
            FinishStep(*hint, level);
            return;
        }
    }
    if (!GameManager::gameActive) GameManager::gameActive = true;
}

// On level 2, the first call stores help1, swaps child 0 for child 1, frees the block of step 1
// and sets `count` to 1. The second call stores help2 and hides the hint.
void HelpHandler::FinishStep(engine::SceneObject& hint, int level) {
    auto& log = engine().log();
    const auto steps = StepsOf(level);
    const int n = count;
    // A count outside the script has no step to show: the hint ends and play goes on.
    if (n < 0 || static_cast<std::size_t>(n) >= steps.size()) {
        hint.SetActive(false);
        GameManager::gameActive = true;
        return;
    }
    const StepRecord record = steps[static_cast<std::size_t>(n)];
    log.Info("FinishHelp ", record.logNumber);
    PrefsCodec::SetBool(FlagKey(record.flagNumber), true);
    SetChildActive(hint, n, false);
    // `count` is not raised after the last step; the hidden hint is what keeps `FinishHelp` from
    // coming back here. Each script has at least two steps, so an earlier one has already switched
    // play on.
    if (static_cast<std::size_t>(n) + 1 == steps.size()) {
        hint.SetActive(false);
        return;
    }
    SetChildActive(hint, n + 1, true);
    // A step with no block listed keeps the locks of the step before.
    if (const int* block = StepBlock(level, n + 1)) LockAllBut(*block);
    count = n + 1;
    if (!GameManager::gameActive) GameManager::gameActive = true;
}

void HelpHandler::ResetFlags() const {
    for (std::size_t flag = 1; flag <= helps.size(); ++flag) PrefsCodec::SetBool(FlagKey(static_cast<int>(flag)), false);
}

}  // namespace BaseGame
