#include "app/game_app.h"

#include "app/autoplay_bot.h"
#include "app/level_check.h"
#include "app/plan_keeper.h"
#include "app/run_report.h"
#include "app/window_run.h"
#include "content/scenes/scene_list.h"
#include "levels/pattern_table_cache.h"
#include "platform/device/headless/headless_device.h"
#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/store/user_prefs.h"
#ifdef RB_HAVE_WEB
#include "platform/device/web/local_storage_prefs.h"
#endif

#ifndef RB_LEVELS_DIR
#define RB_LEVELS_DIR "levels"
#endif

namespace app {
namespace {
constexpr int kFallbackLevels = 3;
constexpr const char* kApplicationId = "org.roadblocks.game";

std::unique_ptr<engine::Prefs> OpenStore(const AppOptions& options, engine::Log& log) {
#ifdef RB_HAVE_WEB
    (void)options;
    return std::make_unique<engine::LocalStoragePrefs>(log);
#else
    return engine::OpenUserPrefs(options.dataDirectory, engine::ProcessEnvironment, log);
#endif
}
}  // namespace

GameApp::GameApp(const AppOptions& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err), engine_(options.seed) {
    // Platform problems always reach the player; the game's own lines only with --dev.
    engine_.log().SetSink([this](const engine::LogLine& line) {
        if (line.problem || options_.developmentKeys)
            err_ << (line.level == engine::LogLevel::Error ? "[error] " : "[info] ") << line.text << std::endl;
    });
    if (options.clock) engine_.System<engine::WallClock>().StartAt(*options.clock);
}

std::optional<int> GameApp::Boot() {
    engine_.System<engine::Services>().SetApplicationId(kApplicationId);
    content::GameSceneOptions game;
    game.levelsDirectory = options_.levelsDirectory.empty() ? RB_LEVELS_DIR : options_.levelsDirectory;
    game.testingLevel = options_.level;
    game.developmentKeys = options_.developmentKeys;
    if (std::optional<int> refused = CheckLevels(game.levelsDirectory, options_.level, engine_.log(), err_))
        return refused;
    auto& prefs = engine_.System<engine::PrefsService>();
    prefs.Install(OpenStore(options_, engine_.log()));
    prefs.BatchUntilEndOfFrame();
    content::RegisterScenes(engine_.scenes(), game);
    // An ad network with nothing to serve: the first load fails and none is tried again.
    if (options_.autoplayLevels && options_.videos == BotVideos::None)
        if (auto* video = dynamic_cast<engine::LocalRewardedVideo*>(&engine_.System<engine::Services>().rewardedVideo()))
            video->FailNextLoad(engine::AdLoadError::NoFill);
    engine_.scenes().LoadNow(0);
    return std::nullopt;
}

int GameApp::RunAutoplay() {
    // The bot's plans of the hardest levels build tables that take most of a run: kept for
    // the next run in the user's cache directory.
    PlanKeeper::KeepTablesIn(levels::PatternTableCache::userDirectory());
    engine::HeadlessDevice device(engine_);
    AutoplayBot bot(device, out_, {options_.failEvery, options_.videos, options_.buyVehicles, options_.fromMenu});
    bot.ClaimDailyBonus(options_.daily);
    bot.VisitChestRooms(options_.chests);
    BotResult result = bot.Play(*options_.autoplayLevels);
    if (options_.json) out_ << RunReport(result) << "\n";
    return result.levelsSolved + result.levelsSkipped > 0 ? 0 : 1;
}

int GameApp::Run() {
    if (std::optional<int> refused = Boot()) return *refused;
    if (!options_.screenshotFile.empty()) {
        if (options_.headless) {
            err_ << "roadblocks: --screenshot draws the game, so it cannot be --headless\n";
            return 2;
        }
        int botStatus = 0;
        auto bot = [&] {
            if (options_.autoplayLevels) botStatus = RunAutoplay();
        };
        int status = TakeScreenshot(engine_, options_, bot, out_, err_);
        return status != 0 ? status : botStatus;
    }
    if (options_.autoplayLevels) return RunAutoplay();
    if (options_.headless) {
        err_ << "roadblocks: --headless has nothing to show; add --autoplay N to let the bot play\n";
        return 2;
    }
    int status = PlayInWindow(engine_, options_, err_);
    if (status >= 0) return status;
    out_ << "No window can be opened here, so the autoplay bot plays " << kFallbackLevels
         << " levels headless instead:\n";
    options_.autoplayLevels = kFallbackLevels;
    return RunAutoplay();
}

}  // namespace app
