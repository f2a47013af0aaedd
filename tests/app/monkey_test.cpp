// A seeded random player: taps anywhere, drags, keys, and taps on whatever buttons the active
// pages offer (found afresh each time, so pages added later are covered too), now and then
// opening a page of its choice. It learns which presses load another scene, and comes back to a
// scene it left with buttons still unpressed. After every frame the game's invariants must hold.
// RB_MONKEY_FRAMES and RB_MONKEY_SEED set the run's length and seed (`make soak` runs a long one).
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/scene_list.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "flow/level_selection_handler.h"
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

// The level-select screen shows twenty level buttons to a page.
constexpr int kLevelsPerPage = 20;
// A scene load this soon after a press is the press's doing (a page fades out first).
constexpr long kPressLeadFrames = 90;
// Frames it waits, with nothing new to press, before it goes back to a screen it left.
constexpr int kPatienceFrames = 120;

// The kind of control a button is, in its scene. The numbered buttons of one page of the
// level-select screen each choose their own level the same way, so one press covers the page;
// every other button is a kind of its own.
std::string KindOf(const engine::SceneObject& object, const std::string& scene) {
    const LevelSelectionHandler* levels = LevelSelectionHandler::Instance.get();
    const engine::SceneObject* panel = levels ? levels->levelsPanel.get() : nullptr;
    if (panel && object.parent() == panel)
        return scene + ": " + PathOf(*panel) + "/a level of page " +
               std::to_string(object.siblingIndex() / kLevelsPerPage + 1);
    return scene + ": " + PathOf(object);
}

class Monkey {
public:
    Monkey(engine::Engine& engine, std::uint64_t seed) : engine_(engine), device_(engine), random_(seed) {
        scene_ = engine_.scenes().activeName();
    }

    // One action, then one frame; the problem found after it, or empty.
    std::string Step(long frame) {
        frame_ = frame;
        Act();
        device_.RunFrames(1);
        FollowScene();
        return Check(frame);
    }

    // Kinds of button seen interactable on the screen (with the frame each was first seen), and
    // those of them pressed.
    const std::map<std::string, long>& seen() const { return seen_; }
    const std::set<std::string>& pressed() const { return pressed_; }
    // How many kinds of button it has seen take the game to another scene.
    std::size_t leavingKinds() const { return leadsTo_.size(); }

private:
    // Where it stood when it left a scene that still had controls it had not pressed.
    struct Screen {
        std::string scene;
        int page;
    };
    struct PressMade {
        std::string kind;
        std::string scene;
        long frame;
    };

    engine::Vec2 RandomPoint() {
        const auto& screen = engine_.screen();
        return {random_.Range(0.0f, static_cast<float>(screen.width)), random_.Range(0.0f, static_cast<float>(screen.height))};
    }

    bool OnScreen(engine::Vec2 point) const {
        const auto& screen = engine_.screen();
        return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(screen.width) &&
               point.y < static_cast<float>(screen.height);
    }

    std::string Kind(const engine::Button& button) const { return KindOf(button.object(), scene_); }

    std::vector<engine::Button*> ButtonsOnScreen() {
        std::vector<engine::Button*> out;
        auto& widgets = engine_.System<engine::WidgetInput>();
        for (auto* button : engine_.FindObjectsOfType<engine::Button>()) {
            if (!button->IsInteractable()) continue;
            // Only what a finger can reach: its centre is on the screen and a press there lands on it.
            const engine::Vec2 centre = widgets.ScreenCenterOf(button->object());
            if (!OnScreen(centre) || widgets.ButtonAt(centre) != button) continue;
            out.push_back(button);
            seen_.emplace(Kind(*button), frame_);
        }
        return out;
    }

    bool Unpressed(const std::string& scene) const {
        const std::string prefix = scene + ": ";
        for (auto it = seen_.lower_bound(prefix); it != seen_.end() && it->first.starts_with(prefix); ++it)
            if (!pressed_.count(it->first)) return true;
        return false;
    }

    bool Controls(const std::string& scene) const {
        auto it = seen_.lower_bound(scene + ": ");
        return it != seen_.end() && it->first.starts_with(scene + ": ");
    }

    // The scene it should go back to: the newest one left with controls still to press.
    const Screen* Unfinished() {
        while (!backTo_.empty() && !Unpressed(backTo_.back().scene)) backTo_.pop_back();
        return backTo_.empty() ? nullptr : &backTo_.back();
    }

    // Learns which presses lead off a scene and remembers the scenes left unfinished.
    void FollowScene() {
        const std::string& now = engine_.scenes().activeName();
        if (now == scene_) {
            page_ = UIHandlerBase::Instance ? UIHandlerBase::Instance->currentPageIndex : 0;
            return;
        }
        if (lastPress_ && lastPress_->scene == scene_ && frame_ - lastPress_->frame <= kPressLeadFrames) {
            leadsTo_.emplace(lastPress_->kind, now);
            arrivedBy_ = lastPress_->kind;
        } else if (!arrivedBy_.empty() && !Controls(scene_)) {
            // A scene without controls (the loading screen) moves on by itself: the press that
            // opened it leads where it goes.
            leadsTo_[arrivedBy_] = now;
        } else {
            arrivedBy_.clear();
        }
        lastPress_.reset();
        std::erase_if(backTo_, [&](const Screen& s) { return s.scene == scene_ || s.scene == now; });
        if (Unpressed(scene_)) backTo_.push_back({scene_, page_});
        scene_ = now;
        page_ = 0;
        waited_ = 0;
    }

    void Press(engine::Button& button) {
        const std::string kind = Kind(button);
        pressed_.insert(kind);
        lastPress_ = PressMade{kind, scene_, frame_};
        device_.Tap(engine_.System<engine::WidgetInput>().ScreenCenterOf(button.object()));
    }

    // The ones that came up last: a control a press has just brought up (the camera set's way
    // back after the way on) may go again with the next press.
    std::vector<engine::Button*> Newest(const std::vector<engine::Button*>& pool) const {
        long newest = -1;
        for (auto* b : pool) newest = std::max(newest, seen_.at(Kind(*b)));
        std::vector<engine::Button*> out;
        for (auto* b : pool)
            if (seen_.at(Kind(*b)) == newest) out.push_back(b);
        return out;
    }

    engine::Button* Pick(const std::vector<engine::Button*>& pool) {
        return pool[static_cast<std::size_t>(random_.Range(0, static_cast<int>(pool.size())))];
    }

    // With nothing new to press here and a scene left unfinished: the game's own way there if
    // a button on screen has led there before, else, after a while, that scene loaded with the
    // page it showed, as the game's flows load a scene. True when it acted.
    bool GoBack(const std::vector<engine::Button*>& buttons) {
        const Screen* target = Unfinished();
        // A screen without controls (a fade, the loading screen) is on its way somewhere.
        if (!target || buttons.empty() || engine_.scenes().loadPending()) return false;
        if (waited_++ == 0) {
            std::vector<engine::Button*> ways;
            for (auto* b : buttons) {
                auto led = leadsTo_.find(Kind(*b));
                if (led != leadsTo_.end() && led->second == target->scene) ways.push_back(b);
            }
            if (!ways.empty()) {
                Press(*Pick(ways));
                return true;
            }
        }
        if (waited_ < kPatienceFrames) return false;
        waited_ = 0;
        // A scene left from a paused page would open with time stopped.
        engine_.time().SetTimeScale(1);
        UIHandlerBase::StartPageIndex = std::max(target->page, 0);
        engine_.scenes().Load(target->scene);
        return true;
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
        // while (a turn of chests closes after three).
        std::vector<engine::Button*> fresh;
        for (auto* b : buttons)
            if (!pressed_.count(Kind(*b))) fresh.push_back(b);
        if (!fresh.empty()) {
            waited_ = 0;
            Press(*Pick(Newest(fresh)));
            return;
        }
        if (GoBack(buttons)) return;
        // The presses known to leave the scene wait while it still has controls to press, on
        // screen or not, so a screen's own controls go before the ways off it.
        if (Unpressed(scene_))
            std::erase_if(buttons, [this](engine::Button* b) { return leadsTo_.count(Kind(*b)) > 0; });
        const int roll = random_.Range(0, 100);
        if (roll < 35) {
            if (!buttons.empty()) Press(*Pick(buttons));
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
    std::map<std::string, long> seen_;
    std::set<std::string> pressed_;
    // Kinds of button seen to load another scene, with the scene each loaded.
    std::map<std::string, std::string> leadsTo_;
    std::vector<Screen> backTo_;
    std::optional<PressMade> lastPress_;
    std::string scene_;
    int page_ = 0;
    long frame_ = 0;
    int waited_ = 0;
    // The press that opened this scene.
    std::string arrivedBy_;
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
        std::string problem = monkey.Step(frame);
        ASSERT_TRUE(problem.empty()) << "seed " << seed << ", " << problem;
    }
    std::string names;
    for (const auto& button : monkey.pressed()) names += "\n  " + button;
    std::printf("%ld frames, %zu kinds of button pressed, %zu of them lead to another scene:%s\n", frames,
                monkey.pressed().size(), monkey.leavingKinds(), names.c_str());
    // Every button a finger could reach was pressed at least once.
    for (const auto& [button, frame] : monkey.seen())
        EXPECT_TRUE(monkey.pressed().count(button)) << button << ", first seen at frame " << frame;
    EXPECT_GE(monkey.pressed().size(), 5u) << "the monkey reached the pages' buttons";
}

}  // namespace
