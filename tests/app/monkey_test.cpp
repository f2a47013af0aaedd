// A seeded random player: taps anywhere, drags, keys, and taps on whatever buttons the active
// pages offer (found afresh each time, so pages added later are covered too), now and then
// opening a page of its choice. After every frame the game's invariants must hold.
// RB_MONKEY_FRAMES and RB_MONKEY_SEED set the run's length and seed (`make soak` runs a long one).
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/scenes/scene_list.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "platform/core/random.h"
#include "platform/device/headless/headless_device.h"
#include "platform/input/input.h"
#include "platform/sdk/services.h"
#include "platform/sdk/system_url_opener.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_input.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"
#include "ui/ui_base.h"
#include "ui/ui_handler_base.h"

namespace {

using BaseGame::UIHandlerBase;

long EnvOr(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The kind of control a button is: numbered siblings ("Level 1" ... "Level 100", "Vehicle 0" ...)
// do one thing each for their number, so pressing one of them covers the kind.
std::string KindOf(const engine::SceneObject& object) {
    std::string path = PathOf(object);
    const std::size_t space = path.find_last_of(' ');
    if (space == std::string::npos || space + 1 == path.size() || path.find('/', space) != std::string::npos)
        return path;
    for (std::size_t i = space + 1; i < path.size(); ++i)
        if (path[i] < '0' || path[i] > '9') return path;
    return path.substr(0, space) + " N";
}

class Monkey {
public:
    Monkey(engine::Engine& engine, std::uint64_t seed) : engine_(engine), device_(engine), random_(seed) {}

    // One action, then one frame; the problem found after it, or empty.
    std::string Step(int frame) {
        Act();
        device_.RunFrames(1);
        return Check(frame);
    }

    // Kinds of button seen interactable on the screen, and those of them pressed.
    const std::set<std::string>& seen() const { return seen_; }
    const std::set<std::string>& pressed() const { return pressed_; }

private:
    engine::Vec2 RandomPoint() {
        const auto& screen = engine_.screen();
        return {random_.Range(0.0f, static_cast<float>(screen.width)), random_.Range(0.0f, static_cast<float>(screen.height))};
    }

    std::vector<engine::Button*> ButtonsOnScreen() {
        std::vector<engine::Button*> out;
        auto& widgets = engine_.System<engine::WidgetInput>();
        for (auto* button : engine_.FindObjectsOfType<engine::Button>()) {
            if (!button->IsInteractable()) continue;
            // Only what a finger can reach: the press at its centre must land on it.
            if (widgets.ButtonAt(widgets.ScreenCenterOf(button->object())) != button) continue;
            out.push_back(button);
            seen_.insert(KindOf(button->object()));
        }
        return out;
    }

    void Act() {
        auto& input = engine_.input();
        if (holding_) {
            dragAt_ = dragAt_ + engine::Vec2{random_.Range(-60.0f, 60.0f), random_.Range(-60.0f, 60.0f)};
            if (--holdFrames_ > 0) {
                input.QueuePointerMove(dragAt_);
            } else {
                device_.ReleaseAt(dragAt_);
                holding_ = false;
            }
            return;
        }
        auto buttons = ButtonsOnScreen();
        // Kinds not pressed yet first, and before anything else: some take clicks only for a
        // while (a turn of chests closes after three), and a screen left by a stray tap (a level
        // button, a scene's back button) may not come round again.
        std::vector<engine::Button*> fresh;
        for (auto* b : buttons)
            if (!pressed_.count(KindOf(b->object()))) fresh.push_back(b);
        const int roll = fresh.empty() ? random_.Range(0, 100) : 0;
        if (roll < 35) {
            if (buttons.empty()) return;
            auto& pool = fresh.empty() ? buttons : fresh;
            engine::Button* button = pool[static_cast<std::size_t>(random_.Range(0, static_cast<int>(pool.size())))];
            pressed_.insert(KindOf(button->object()));
            device_.Tap(engine_.System<engine::WidgetInput>().ScreenCenterOf(button->object()));
        } else if (roll < 55) {
            device_.Tap(RandomPoint());
        } else if (roll < 75) {
            dragAt_ = RandomPoint();
            device_.PressAt(dragAt_);
            holding_ = true;
            holdFrames_ = random_.Range(1, 12);
        } else if (roll < 80) {
            static constexpr engine::Key kKeys[] = {engine::Key::L, engine::Key::Delete, engine::Key::Escape,
                                                    engine::Key::F11, engine::Key::Back};
            device_.PressKey(static_cast<int>(kKeys[random_.Range(0, 5)]));
        } else if (roll < 82 && UIHandlerBase::Instance) {
            // Any page at any time, as the game's own buttons and events open them.
            UIHandlerBase::Instance->ShowPage(random_.Range(0, static_cast<int>(UIHandlerBase::Instance->pages.size())));
        }
        // Otherwise the player looks on for a frame.
    }

    std::string Check(int frame) {
        auto& prefs = engine::CurrentPrefs();
        const std::string at = "frame " + std::to_string(frame) + ": ";
        if (StoreManager::totalCoins < 0 || prefs.GetInt(GameEnums::totalCoins) < 0)
            return at + "coins below 0: " + std::to_string(StoreManager::totalCoins);
        const int keys = prefs.GetInt(GameEnums::keysCollected);
        if (keys < 0 || keys > 3) return at + "keys outside 0 to 3: " + std::to_string(keys);
        if (std::string board = OneBlockPerCell(); !board.empty()) return at + board;
        if (UIHandlerBase::Instance) {
            int shown = 0;
            // A page on its way out is still up for its exit; it is not shown any more.
            for (const auto& page : UIHandlerBase::Instance->pages) {
                if (!page || !page->activeSelf()) continue;
                const auto* animated = page->GetComponent<BaseGame::UIBase>();
                shown += !(animated && animated->exitPending());
            }
            if (shown > 1) return at + std::to_string(shown) + " pages shown at once";
        }
        if (engine_.time().unscaledTime() <= lastTime_) return at + "the game stopped answering";
        lastTime_ = engine_.time().unscaledTime();
        return {};
    }

    std::string OneBlockPerCell() const {
        const PuzzleTiles* board = PuzzleTiles::Instance.get();
        if (!board || board->posList.empty()) return {};
        std::map<std::size_t, std::string> taken;
        for (const auto& block : board->blocksList) {
            if (!block) continue;
            std::size_t nearest = 0;
            float best = INFINITY;
            for (std::size_t c = 0; c < board->posList.size(); ++c) {
                float d = (block->localPosition() - board->posList[c]).SqrLength();
                if (d < best) best = d, nearest = c;
            }
            auto [it, fresh] = taken.emplace(nearest, block->name());
            if (!fresh) return it->second + " and " + block->name() + " on cell " + std::to_string(nearest);
        }
        return {};
    }

    engine::Engine& engine_;
    engine::HeadlessDevice device_;
    engine::Random random_;
    bool holding_ = false;
    int holdFrames_ = 0;
    engine::Vec2 dragAt_{};
    double lastTime_ = -1;
    std::set<std::string> seen_, pressed_;
};

TEST(MonkeyTest, RandomPlayKeepsTheGamesInvariantsAfterEveryFrame) {
    // Long enough to reach every page's buttons, through the menu, fails, retries and the
    // vehicle selection.
    const long frames = EnvOr("RB_MONKEY_FRAMES", 50000);
    const auto seed = static_cast<std::uint64_t>(EnvOr("RB_MONKEY_SEED", 1));
    engine::Engine engine(seed);
    engine.screen().width = 540;
    engine.screen().height = 960;
    // The rate and privacy buttons go as far as the opener, which starts nothing here.
    engine::CurrentServices().SetUrlOpener(std::make_unique<engine::SystemUrlOpener>(
        engine.log(), [](const std::vector<std::string>&, std::string&) { return true; }));
    content::RegisterScenes(engine.scenes(), {.levelsDirectory = testing_support::ShippedLevels()});
    engine.scenes().LoadNow(engine.scenes().IndexOf(UIHandlerBase::GameSceneName));
    Monkey monkey(engine, seed);
    for (long frame = 0; frame < frames; ++frame) {
        std::string problem = monkey.Step(static_cast<int>(frame));
        ASSERT_TRUE(problem.empty()) << "seed " << seed << ", " << problem;
    }
    std::string names;
    for (const auto& button : monkey.pressed()) names += "\n  " + button;
    std::printf("%ld frames, %zu buttons pressed:%s\n", frames, monkey.pressed().size(), names.c_str());
    // Every button a finger could reach was pressed at least once.
    for (const auto& button : monkey.seen()) EXPECT_TRUE(monkey.pressed().count(button)) << button;
    EXPECT_GE(monkey.pressed().size(), 5u) << "the monkey reached the pages' buttons";
}

}  // namespace
