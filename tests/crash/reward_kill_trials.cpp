// Kill trials of the rewards: a daily claim, a chest opening, a purchase and a video reward, each
// played by the game's own behaviours on a real save file in a child process that is killed
// with SIGKILL before each of its saved writes and commits in turn, and at moments of the coin
// fly-in after the reward. The next run must find the reward whole or not begun: never what
// was spent without what it pays, nor a reward that was shown and then lost. Usage:
//   reward_kill_trials [--verbose]
// Prints the kill points and how many lost anything; exit status 0 when none did.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "economy/chest_handler.h"
#include "economy/game_enums.h"
#include "economy/prefs_codec.h"
#include "economy/upgrade_handler.h"
#include "economy/watch_video_coins.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "platform/log/log.h"
#include "platform/store/prefs_service.h"
#include "platform/store/sqlite_prefs.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/daily_bonus_popup.h"

namespace {

namespace fs = std::filesystem;

engine::Log QuietLog() {
    engine::Log log;
    log.SetSink([](const engine::LogLine&) {});
    return log;
}

// The store the game writes through in the child: it dies before its `killAt`-th write or
// commit of a batch that wrote something (counted from 1; 0 never), and counts them for the run
// that is not killed.
class KillingPrefs final : public engine::Prefs {
public:
    KillingPrefs(const fs::path& file, engine::Log& log, int killAt) : inner_(file, log), killAt_(killAt) {}
    int steps() const { return steps_; }

protected:
    std::optional<engine::PrefValue> Read(const std::string& key) override { return inner_.Value(key); }
    bool Write(const std::string& key, const engine::PrefValue& value) override {
        Step();
        wrote_ = true;
        return inner_.Put(key, value);
    }
    void StartBatch() override { inner_.BeginBatch(); }
    void FinishBatch() override {
        if (std::exchange(wrote_, false)) Step();
        inner_.CommitBatch();
    }

private:
    void Step() {
        if (++steps_ == killAt_) raise(SIGKILL);
    }
    engine::SqlitePrefs inner_;
    int killAt_;
    int steps_ = 0;
    bool wrote_ = false;
};

constexpr float kFrame = 1.0f / 60.0f;
// Kills at these frames after the reward, across the coins' flight and past it.
const std::vector<int> kFramesAfter = {1, 10, 30, 60, 89, 100, 130, 200};
constexpr int kFramesAfterReward = 240;

struct Scene {
    engine::Engine& engine;
    engine::SceneObject& Widget(const std::string& name, engine::SceneObject* parent) {
        auto& w = engine.CreateObject(name, parent);
        w.AddComponent<engine::RectTransform>();
        return w;
    }
};

// One reward: what the save holds before, how the game earns it, and whether a save is the
// whole reward (`Paid`) or nothing of it (`Untouched`).
struct Trial {
    const char* name;
    std::function<void(engine::Prefs&)> seed;
    // Builds what the reward needs and earns it; returns when the player has seen it earned.
    std::function<void(Scene&, engine::HeadlessDevice&)> earn;
    std::function<bool(engine::Prefs&)> untouched;
    std::function<bool(engine::Prefs&)> paid;
};

int Coins(engine::Prefs& p) { return p.GetInt(GameEnums::totalCoins, -1); }

const char* kClaimedBefore = "2027-01-01T09:00:00+00:00";
const engine::WallTime kNow{std::chrono::sys_days{std::chrono::year{2027} / 1 / 3} + std::chrono::hours{9}, {}};

std::vector<Trial> Trials() {
    Trial daily{"daily claim",
                [](engine::Prefs& p) {
                    p.SetInt(GameEnums::totalCoins, 1000);
                    p.SetInt("DayKey", 2);
                    p.SetString("_dailyTimer", kClaimedBefore);
                },
                [](Scene& s, engine::HeadlessDevice&) {
                    engine::CurrentWallClock().SetSource([] { return kNow; });
                    auto& popup = s.Widget("Daily bonus", nullptr).AddComponent<BaseGame::DailyBonusPopup>();
                    popup.Claim();
                },
                [](engine::Prefs& p) {
                    return Coins(p) == 1000 && p.GetInt("DayKey") == 2 && p.GetString("_dailyTimer") == kClaimedBefore;
                },
                [](engine::Prefs& p) {
                    return Coins(p) == 1500 && p.GetInt("DayKey") == 3 && p.GetString("_dailyTimer") != kClaimedBefore;
                }};
    Trial chest{"chest opening",
                [](engine::Prefs& p) {
                    p.SetInt(GameEnums::totalCoins, 1000);
                    p.SetInt(GameEnums::keysCollected, 3);
                },
                [](Scene& s, engine::HeadlessDevice& device) {
                    auto& canvas = s.engine.CreateObject("Canvas");
                    canvas.AddComponent<engine::Canvas>();
                    auto& page = s.Widget("Chest room", &canvas);
                    auto& room = page.AddComponent<ChestHandler>();
                    auto& grid = s.Widget("Grid", &page);
                    auto& box = s.Widget("Chest", &grid);
                    box.AddComponent<engine::Button>();
                    s.Widget("coin icon", &box).AddComponent<engine::Image>();
                    s.Widget("Coin Box", &box);
                    s.Widget("Chest selection", &box).AddComponent<engine::Image>();
                    auto& closed = s.Widget("Closed", &box);
                    closed.AddComponent<engine::Animator>();
                    s.Widget("Lid", &closed).AddComponent<engine::Animator>();
                    s.Widget("prizeTxt", &box).AddComponent<engine::Text>();
                    room.chestGrid = engine::Ref<engine::SceneObject>(&grid);
                    device.RunSeconds(1.1f);
                    room.OpenChest(box);
                    // The prize shows on the next frame.
                    device.RunFrames(1);
                },
                [](engine::Prefs& p) { return Coins(p) == 1000 && p.GetInt(GameEnums::keysCollected) == 3; },
                [](engine::Prefs& p) {
                    int prize = Coins(p) - 1000;
                    return p.GetInt(GameEnums::keysCollected) == 0 && prize >= 100 && prize <= 490 && prize % 10 == 0;
                }};
    Trial purchase{"purchase",
                   [](engine::Prefs& p) {
                       p.SetInt(GameEnums::totalCoins, 7000);
                       p.SetInt(GameEnums::levelsCompleted, 1);
                   },
                   [](Scene& s, engine::HeadlessDevice& device) {
                       auto& root = s.engine.CreateObject("Garage", nullptr, false);
                       auto& garage = root.AddComponent<BaseGame::UpgradeHandler>();
                       for (int i = 0; i < 15; ++i)
                           garage.upgrades.emplace_back(&s.engine.CreateObject("Vehicle " + std::to_string(i), &root));
                       root.SetActive(true);
                       device.RunFrames(2);
                       garage.SelectUpgrade(5);
                       garage.BuyChar(5);
                   },
                   [](engine::Prefs& p) {
                       auto flags = PrefsCodec::GetBoolArray(GameEnums::charactersBought);
                       return Coins(p) == 7000 && (flags.size() < 6 || !flags[5]);
                   },
                   [](engine::Prefs& p) {
                       auto flags = PrefsCodec::GetBoolArray(GameEnums::charactersBought);
                       return Coins(p) == 1000 && flags.size() > 5 && flags[5];
                   }};
    Trial video{"video reward",
                [](engine::Prefs& p) { p.SetInt(GameEnums::totalCoins, 1000); },
                [](Scene& s, engine::HeadlessDevice& device) {
                    auto& coins = s.engine.CreateObject("Offer").AddComponent<WatchVideoCoins>();
                    device.RunFrames(1);
                    coins.CollectCoinAnimation();
                },
                [](engine::Prefs& p) { return Coins(p) == 1000; },
                [](engine::Prefs& p) { return Coins(p) == 2000; }};
    return {daily, chest, purchase, video};
}

// How the child ended, and what it said down the pipe: 'E' once the reward was earned, then
// the number of writes and commits when it was not killed.
struct Run {
    bool killed = false;
    bool earned = false;
    int steps = 0;
};

// Kills at write `killAt` (0: none), or at `killFrame` frames after the reward (0: none).
Run RunChild(const Trial& trial, const fs::path& file, int killAt, int killFrame) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        engine::Log log = QuietLog();
        int steps = 0;
        {
            engine::Engine engine;
            engine.log().SetSink([](const engine::LogLine&) {});
            engine::HeadlessDevice device{engine, kFrame};
            auto prefs = std::make_unique<KillingPrefs>(file, log, killAt);
            KillingPrefs* counted = prefs.get();
            engine.System<engine::PrefsService>().Install(std::move(prefs));
            Scene scene{engine};
            trial.earn(scene, device);
            // What a frame writes is stored when the frame ends: from then on the reward is the
            // player's for good.
            device.RunFrames(1);
            if (write(fds[1], "E", 1) != 1) _exit(3);
            for (int frame = 1; frame <= kFramesAfterReward; ++frame) {
                if (frame == killFrame) raise(SIGKILL);
                device.RunFrames(1);
            }
            steps = counted->steps();
        }
        std::string tail = std::to_string(steps);
        if (write(fds[1], tail.data(), tail.size()) != static_cast<ssize_t>(tail.size())) _exit(3);
        _exit(0);
    }
    close(fds[1]);
    std::string said;
    char buffer[64];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Run run;
    run.killed = WIFSIGNALED(status);
    run.earned = !said.empty() && said[0] == 'E';
    if (!run.killed && run.earned) run.steps = std::atoi(said.c_str() + 1);
    return run;
}

// Empty when the save holds the reward whole, or, before it was earned, nothing of it.
std::string Verdict(const Trial& trial, const fs::path& file, const Run& run) {
    engine::Log log = QuietLog();
    engine::Engine engine;
    engine.System<engine::PrefsService>().Install(std::make_unique<engine::SqlitePrefs>(file, log));
    engine::Prefs& prefs = engine::CurrentPrefs();
    if (trial.paid(prefs)) return {};
    if (trial.untouched(prefs)) return run.earned ? "earned, then lost" : std::string{};
    return "spent without its reward (coins " + std::to_string(Coins(prefs)) + ")";
}

void Seed(const Trial& trial, const fs::path& file) {
    fs::remove(file);
    engine::Log log = QuietLog();
    engine::SqlitePrefs prefs(file, log);
    trial.seed(prefs);
}

}  // namespace

int main(int argc, char** argv) {
    const bool verbose = argc > 1 && std::string(argv[1]) == "--verbose";
    std::string pattern = (fs::temp_directory_path() / "rb-reward-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    const fs::path dir = pattern;
    const fs::path file = dir / "prefs.db";
    int points = 0, lost = 0;
    for (const Trial& trial : Trials()) {
        Seed(trial, file);
        Run whole = RunChild(trial, file, 0, 0);
        if (whole.killed || !whole.earned || !Verdict(trial, file, whole).empty()) {
            std::printf("%s: the run without a kill does not pay: %s\n", trial.name, Verdict(trial, file, whole).c_str());
            ++lost;
            continue;
        }
        int trialPoints = 0, trialLost = 0;
        auto judge = [&](int killAt, int killFrame) {
            Seed(trial, file);
            Run run = RunChild(trial, file, killAt, killFrame);
            ++trialPoints;
            std::string verdict = run.killed ? Verdict(trial, file, run) : "not killed";
            if (verdict.empty()) return;
            ++trialLost;
            if (verbose || trialLost <= 3)
                std::printf("%s: killed %s %d: %s\n", trial.name, killAt ? "before write" : "at frame",
                            killAt ? killAt : killFrame, verdict.c_str());
        };
        for (int step = 1; step <= whole.steps; ++step) judge(step, 0);
        for (int frame : kFramesAfter) judge(0, frame);
        std::printf("%s: %d kill points (%d writes and commits, %zu moments after the reward), %d lost anything\n",
                    trial.name, trialPoints, whole.steps, kFramesAfter.size(), trialLost);
        points += trialPoints;
        lost += trialLost;
    }
    fs::remove_all(dir);
    std::printf("reward kill trials: %d kill points, %d lost anything\n", points, lost);
    return lost == 0 ? 0 : 1;
}
