/*
 * Sets up the engine for one run and picks how it is played: from a recording, by the bot, for a
 * screenshot, or in a window with the bot as fallback. A replay is loaded before booting, because
 * its save becomes the store and its presence turns recording off. Booting installs that store and
 * the scenes before the first scene loads, and a recording is written once play is over. Where a
 * step returns an optional status, a set one ends the run as its exit code.
 */
#include "app/game_app.h"

#include "app/autoplay_bot.h"
#include "app/hint_planner.h"
#include "app/level_check.h"
#include "app/level_set_version.h"
#include "app/plan_keeper.h"
#include "app/recording_facts.h"
#include "app/run_report.h"
#include "app/shutdown_signals.h"
#include "app/window_run.h"
#include <fstream>

#include "content/links.h"
#include "content/scenes/scene_list.h"
#include "economy/store_manager.h"
#include "flow/level_selection_handler.h"
#include "platform/device/headless/headless_device.h"
#include "platform/replay/input_player.h"
#include "platform/replay/input_recorder.h"
#include "platform/replay/save_read_recorder.h"
#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/services.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/prefs_service.h"
#include "platform/store/user_prefs.h"
#ifdef RB_HAVE_WEB
#include "platform/device/web/local_storage_prefs.h"
#endif

#ifndef RB_LEVELS_DIR
// Used only when the build defines no folder; being relative, it depends on the working directory.
#define RB_LEVELS_DIR "levels"
#endif

namespace app {
namespace {
constexpr int kFallbackLevels = 3;

std::unique_ptr<engine::Prefs> OpenStore(const AppOptions& options, engine::Log& log) {
#ifdef RB_HAVE_WEB
    (void)options;
    return std::make_unique<engine::LocalStoragePrefs>(log);
#else
    return engine::OpenUserPrefs(options.dataDirectory, engine::ProcessEnvironment, log);
#endif
}

#ifdef RB_HAVE_WEB
// The browser build keeps every run's recording, for the pause page's download.
constexpr bool kAlwaysRecords = true;
#else
constexpr bool kAlwaysRecords = false;
#endif

std::filesystem::path LevelsDirectory(const AppOptions& options) {
    return options.levelsDirectory.empty() ? RB_LEVELS_DIR : options.levelsDirectory;
}
}  // namespace

GameApp::GameApp(const AppOptions& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err), engine_(options.seed) {
    // Platform problems always reach the player; the game's own lines only with --dev.
    engine_.log().SetSink([this](const engine::LogLine& line) {
        // The sink keeps a pointer to this app and reads options_ for each line, so the app must
        // stay in place while the engine can log.
        if (line.problem || options_.developmentKeys)
            err_ << (line.level == engine::LogLevel::Error ? "[error] " : "[info] ") << engine::EscapeControlCharacters(line.text)
                 << std::endl;
    });
    if (options.clock) engine_.System<engine::WallClock>().StartAt(*options.clock);
}

std::optional<int> GameApp::Boot() {
    engine_.System<engine::Services>().SetApplicationId(content::links::kPackageName);
    content::GameSceneOptions game;
    game.levelsDirectory = LevelsDirectory(options_);
    game.testingLevel = options_.level;
    game.developmentKeys = options_.developmentKeys;
    game.hintPlanner = HintPlanner();
    // Runs before the store is opened, so a refused level set ends the run before the player's
    // save is opened.
    if (std::optional<int> refused = CheckLevels(game.levelsDirectory, options_.level, engine_.log(), err_))
        return refused;
    auto& prefs = engine_.System<engine::PrefsService>();
    prefs.Install(RunStore());
    content::RegisterScenes(engine_.scenes(), game);
    // An ad network with nothing to serve: the first load fails and none is tried again.
    if (options_.videos == BotVideos::None)
        if (auto* video = dynamic_cast<engine::LocalRewardedVideo*>(&engine_.System<engine::Services>().rewardedVideo()))
            video->FailNextLoad(engine::AdLoadError::NoFill);
    if (Records()) {
        auto& recorder = engine_.System<engine::InputRecorder>();
        // The level files are read again for their fingerprint only if the recording is written.
        recorder.SetFacts([options = options_, levels = game.levelsDirectory] {
            // Works on copies taken at boot, so the facts do not see autoplayLevels being set
            // later by the fallback in Play.
            return RecordingFacts(options, LevelSetVersion(levels));
        });
        recorder.Start();
    }
    engine_.scenes().LoadNow(0);
    return std::nullopt;
}

// Depends on replay_, so it gives the right answer only after LoadReplay has run. A replay is not
// recorded again, even where every run is.
bool GameApp::Records() const { return !replay_ && (kAlwaysRecords || !options_.recordFile.empty()); }

std::unique_ptr<engine::Prefs> GameApp::RunStore() {
    if (replay_) {
        // A replay plays from the save its recording started with, and keeps nothing.
        auto store = std::make_unique<engine::MemoryPrefs>();
        for (const auto& [key, value] : replay_->startingSave) store->Put(key, value);
        return store;
    }
    auto store = OpenStore(options_, engine_.log());
    if (!Records()) return store;
    auto front = std::make_unique<engine::SaveReadRecorder>(std::move(store));
    // The save is copied out when the recorder asks for it, not here. The lambda holds its own
    // handle, since front is given away on return.
    engine_.System<engine::InputRecorder>().SetStartingSave([saves = front->sharedStartingSave()] { return *saves; });
    return front;
}

std::optional<int> GameApp::LoadReplay() {
    std::ifstream file(options_.replayFile, std::ios::binary);
    if (!file) {
        err_ << "roadblocks: cannot read the recording " << options_.replayFile << "\n";
        return 2;
    }
    auto read = engine::ReadRecording(file);
    if (auto* error = std::get_if<engine::RecordingReadError>(&read)) {
        err_ << "roadblocks: " << options_.replayFile << ", line " << error->line << ": " << error->message << "\n";
        return 2;
    }
    // Must be set before the player is made from it, and before Boot, where RunStore and Records
    // test it.
    replay_ = std::move(std::get<engine::InputRecording>(read));
    if (auto refused = ReplayOptions(*replay_, LevelSetVersion(LevelsDirectory(options_)), options_)) {
        err_ << "roadblocks: cannot replay " << options_.replayFile << ": " << *refused << "\n";
        return 2;
    }
    // The constructor seeded the generator before the recording was read; this seeds it from
    // options_ as it stands after ReplayOptions.
    engine_.random().Seed(options_.seed);
    player_ = std::make_unique<engine::InputPlayer>(*replay_);
    player_->Prepare(engine_);
    return std::nullopt;
}

bool GameApp::SaveRecording() {
    std::ofstream file(options_.recordFile, std::ios::binary | std::ios::trunc);
    if (file) file << engine_.System<engine::InputRecorder>().Text();
    // Text may still sit in the buffer, so a full disk can show only at the flush. A file that did
    // not open fails here as well.
    if (file.flush()) return true;
    err_ << "roadblocks: cannot write the recording " << options_.recordFile << "\n";
    return false;
}

// A shutdown request ends the loop early and still returns 0; the printed frame count shows how
// far the replay came.
int GameApp::RunReplay() {
    while (!player_->done() && !ShutdownRequested()) player_->PlayFrame(engine_);
    out_ << "replay played " << player_->frame() << " frames: level " << LevelSelectionHandler::currentLevel << ", "
         << StoreManager::GetCoins() << " coins\n";
    // Only the stop reason is set, so the bot's counters in this report are all zero.
    if (options_.json) out_ << RunReport(BotResult{.stop = "the recording ended"}) << "\n";
    return 0;
}

// Needs autoplayLevels to be set, since it is dereferenced without a test. The bot's plan is
// filled by position, so its values must keep the order of BotPlan's fields.
int GameApp::RunAutoplay() {
    engine::HeadlessDevice device(engine_);
    // A recorded run sits through its videos: ending one early is not input a replay could give.
    AutoplayBot bot(device, out_,
                    {options_.failEvery, options_.videos, options_.buyVehicles, options_.fromMenu,
                     !options_.recordFile.empty(), options_.undoEvery, options_.hints, ShutdownRequested});
    bot.ClaimDailyBonus(options_.daily);
    bot.VisitChestRooms(options_.chests);
    BotResult result = bot.Play(*options_.autoplayLevels);
    if (options_.json) out_ << RunReport(result) << "\n";
    // One solved or skipped level is enough for status 0, even if the bot stopped short of its
    // count. With none of either it is 1, unless the game was asked to end.
    return result.askedToEnd || result.levelsSolved + result.levelsSkipped > 0 ? 0 : 1;
}

int GameApp::Run() {
    // The plans of the hardest levels (the bot's, a hint's) build tables that take most of a
    // headless run and a good part of a first hint: kept for the next run.
    PlanKeeper::KeepTablesIn(options_.tableCacheDirectory);
    if (!options_.replayFile.empty())
        if (std::optional<int> refused = LoadReplay()) return *refused;
    if (std::optional<int> refused = Boot()) return *refused;
    int status = Play();
    // The recording is written even after a failed run, so SaveRecording must stand before the
    // status test. A failed write turns 0 into 1 but leaves a 2 as it is.
    if (!options_.recordFile.empty() && !SaveRecording() && status == 0) status = 1;
    return status;
}

int GameApp::Play() {
    if (!options_.screenshotFile.empty()) {
        if (options_.headless) {
            err_ << "roadblocks: --screenshot draws the game, so it cannot be --headless\n";
            return 2;
        }
        // Stays 0 when neither replay nor bot runs before the picture. A failed screenshot takes
        // precedence over the bot's status.
        int botStatus = 0;
        auto bot = [&] {
            if (replay_)
                botStatus = RunReplay();
            else if (options_.autoplayLevels)
                botStatus = RunAutoplay();
        };
        int status = TakeScreenshot(engine_, options_, bot, out_, err_);
        return status != 0 ? status : botStatus;
    }
    if (replay_) return RunReplay();
    if (options_.autoplayLevels) return RunAutoplay();
    if (options_.headless) {
        err_ << "roadblocks: --headless has nothing to show; add --autoplay N to let the bot play\n";
        return 2;
    }
    int status = PlayInWindow(engine_, options_, err_);
    // A negative status means that no window could be opened; anything else is the exit status of
    // the windowed game.
    if (status >= 0) return status;
    out_ << "No window can be opened here, so the autoplay bot plays " << kFallbackLevels
         << " levels headless instead:\n";
    // Has to be set before RunAutoplay, which reads it as the number of levels.
    options_.autoplayLevels = kFallbackLevels;
    return RunAutoplay();
}

}  // namespace app
