#include "flow/help_handler.h"

#include <array>
#include <string>

#include "economy/prefs_codec.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_tiles.h"

namespace BaseGame {
namespace {

// What the first step of each level's script logs and which flag it stores; each later step
// logs and stores the next number. How many steps a script has is the level file's to say.
struct StepRecord {
    int logNumber;
    int flagNumber;
};
constexpr std::array<StepRecord, HelpHandler::kTutorialLevels> kFirstStep = {{{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 9}}};

StepRecord RecordOf(int level, int step) {
    const StepRecord first = kFirstStep[static_cast<std::size_t>(level - 1)];
    return {first.logNumber + step, first.flagNumber + step};
}

// The flag whose 1 marks each tutorial level as done.
constexpr std::array<int, HelpHandler::kTutorialLevels> kDoneFlag = {1, 2, 3, 4, 9};

std::string FlagKey(int flag) { return "help" + std::to_string(flag); }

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
    if (engine::SceneObject* hint = ShownHint(level)) {
        if (level == 1) {
            const StepRecord record = RecordOf(1, 0);
            log.Info("FinishHelp ", record.logNumber);
            PrefsCodec::SetBool(FlagKey(record.flagNumber), true);
            hint->SetActive(false);
        } else {
            FinishStep(*hint, level);
            return;
        }
    }
    if (!GameManager::gameActive) GameManager::gameActive = true;
}

void HelpHandler::FinishStep(engine::SceneObject& hint, int level) {
    const std::size_t steps =
        static_cast<std::size_t>(level) <= stepBlocks.size() ? stepBlocks[static_cast<std::size_t>(level - 1)].size() : 0;
    const int n = count;
    // A count outside the script has no step to show: the hint ends and play goes on.
    if (n < 0 || static_cast<std::size_t>(n) >= steps) {
        EndScript(hint, level);
        GameManager::gameActive = true;
        return;
    }
    const StepRecord record = RecordOf(level, n);
    engine().log().Info("FinishHelp ", record.logNumber);
    PrefsCodec::SetBool(FlagKey(record.flagNumber), true);
    SetChildActive(hint, n, false);
    // The marker shows the first block; once that has moved, the arrows lead on alone.
    if (LevelInfo* info = GameManager::currentLvlInfo.get(); info && info->helpBlock) info->helpBlock->SetActive(false);
    if (static_cast<std::size_t>(n) + 1 == steps) {
        EndScript(hint, level);
        return;
    }
    SetChildActive(hint, n + 1, true);
    if (const int* block = StepBlock(level, n + 1)) LockAllBut(*block);
    count = n + 1;
    if (!GameManager::gameActive) GameManager::gameActive = true;
}

void HelpHandler::EndScript(engine::SceneObject& hint, int level) const {
    hint.SetActive(false);
    // A script shorter than the step that marks its level done still marks it when it ends.
    PrefsCodec::SetBool(FlagKey(kDoneFlag[static_cast<std::size_t>(level - 1)]), true);
    // A player who slid another way than the arrows showed still has the whole board to solve it.
    if (LevelInfo* info = GameManager::currentLvlInfo.get())
        if (auto* board = info->object().GetComponentInChildren<PuzzleTiles>(true))
            for (auto* block : board->object().GetComponentsInChildren<PuzzleBlock>()) block->isLocked = false;
}

void HelpHandler::ResetFlags() const {
    for (std::size_t flag = 1; flag <= helps.size(); ++flag) PrefsCodec::SetBool(FlagKey(static_cast<int>(flag)), false);
}

}  // namespace BaseGame
