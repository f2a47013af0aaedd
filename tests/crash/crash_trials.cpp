// Crash trials: starts the game on a save (none, one with values, a damaged one), kills it with
// SIGKILL at a random moment of start-up, play or repair, and checks what the next run finds:
// a file that passes SQLite's integrity check, every value committed before the kill, and the
// damaged original kept aside. Usage:
//   crash_trials --game PATH --levels DIR [--trials N] [--seed S]
// Exit status 0 when every trial holds.
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/store/sqlite_prefs.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum class Save { none, withValues, damaged };
const char* Name(Save s) { return s == Save::none ? "no save" : s == Save::withValues ? "a save" : "a damaged save"; }

constexpr int kMarkers = 300;
constexpr int kStartCoins = 1250;
std::string MarkerKey(int i) { return "trial.marker." + std::to_string(i); }
std::string MarkerValue(int i) { return "kept " + std::to_string(i * 7919); }

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Values the game never writes (markers) and one it only adds to (coins).
engine::Log QuietLog() {
    engine::Log log;
    log.SetSink([](const engine::LogLine&) {});
    return log;
}

bool WriteValues(const fs::path& file) {
    engine::Log log = QuietLog();
    engine::SqlitePrefs prefs(file, log);
    prefs.BeginBatch();
    bool ok = prefs.SetInt("totalCoins", kStartCoins);
    for (int i = 0; i < kMarkers; ++i) ok = prefs.SetString(MarkerKey(i), MarkerValue(i)) && ok;
    prefs.CommitBatch();
    return ok;
}

// A save whose last page (another table's) is broken: the integrity check fails, the values
// stay readable, so a repair must carry them over.
bool WriteDamaged(const fs::path& file) {
    if (!WriteValues(file)) return false;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    int rc = sqlite3_exec(db,
                          "CREATE TABLE filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                          "WHERE i < 40) INSERT INTO filler SELECT randomblob(900) FROM n",
                          nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = Bytes(file);
    bytes.replace(bytes.size() - 4096, 4096, std::string(4096, '\xFF'));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return rc == SQLITE_OK;
}

std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    std::string verdict = "no answer";
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    return verdict;
}

struct Outcome {
    bool killed = false;
    int exitStatus = 0;
};

pid_t Start(const std::vector<std::string>& args) {
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // The game's lines are not the trial's business.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

Outcome RunAndKill(const std::vector<std::string>& args, std::chrono::microseconds after) {
    pid_t child = Start(args);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    Outcome out;
    out.killed = WIFSIGNALED(status);
    out.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// Empty when the directory holds what the next run must find.
std::string Check(const fs::path& dir, Save save) {
    const fs::path file = dir / "prefs.db";
    engine::Log log = QuietLog();
    {
        // The next run: it finishes an interrupted repair or repairs again.
        engine::SqlitePrefs next(file, log, 200ms);
        if (!next.persistent()) return "the next run cannot use the file";
        if (save != Save::none) {
            for (int i = 0; i < kMarkers; ++i)
                if (next.GetString(MarkerKey(i)) != MarkerValue(i)) return "lost " + MarkerKey(i);
            if (next.GetInt("totalCoins") < kStartCoins) return "coins went down";
        }
        for (const char* flag : {"musicIsOn", "soundsIsOn"})
            if (next.HasKey(flag) && next.GetInt(flag) != 1) return std::string("wrong ") + flag;
    }
    if (std::string verdict = IntegrityOf(file); verdict != "ok") return "integrity check: " + verdict;
    if (save == Save::damaged && !fs::exists(dir / "prefs.db.corrupt-1")) return "the damaged file is gone";
    if (fs::exists(dir / "prefs.db.repair")) return "a repair file is left over";
    return {};
}

std::vector<std::string> GameArguments(const std::string& game, const fs::path& dir, const std::string& levels, int seed) {
    return {game, "--headless", "--autoplay", "3", "--data-dir", dir.string(), "--levels", levels, "--seed",
            std::to_string(seed)};
}

// When, after the start, a repair moves a damaged save aside: kills around that moment tell
// most. Measured on this machine by watching for the moved file.
long long MomentOfRepair(const std::string& game, const std::string& levels, const fs::path& dir) {
    fs::create_directories(dir);
    if (!WriteDamaged(dir / "prefs.db")) return 0;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = Start(GameArguments(game, dir, levels, 1));
    long long moment = 0;
    while (moment == 0) {
        long long now = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        if (fs::exists(dir / "prefs.db.corrupt-1")) moment = now;
        if (now > 2000000) break;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    fs::remove_all(dir);
    return moment;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game, levelsDir;
    int trials = 50;
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--game") game = argv[i + 1];
        else if (flag == "--levels") levelsDir = argv[i + 1];
        else if (flag == "--trials") trials = std::atoi(argv[i + 1]);
        else if (flag == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    if (game.empty() || levelsDir.empty() || trials < 1) {
        std::fprintf(stderr, "usage: crash_trials --game PATH --levels DIR [--trials N] [--seed S]\n");
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "rb-crash-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    const fs::path root = pattern;
    engine::Random random(seed);
    const long long repair = MomentOfRepair(game, levelsDir, root / "calibration");
    std::printf("a damaged save is moved aside %lld us after the start\n", repair);
    int failures = 0, killed = 0, midRepair = 0;
    for (int t = 0; t < trials; ++t) {
        const fs::path dir = root / std::to_string(t);
        fs::create_directories(dir);
        const Save save = static_cast<Save>(random.Range(0, 3));
        bool made = save == Save::none || (save == Save::withValues ? WriteValues(dir / "prefs.db")
                                                                     : WriteDamaged(dir / "prefs.db"));
        // A third of the kills fall in start-up (levels read, store opened), a third over the
        // play, and a third of those on a damaged save around the moments of its repair.
        const int kind = random.Range(0, 3);
        long long from = 0, to = kind == 0 ? std::max(repair, 20000LL) : 300000;
        if (kind == 2 && save == Save::damaged && repair > 0) {
            from = std::max(0LL, repair - 4000);
            to = repair + 4000;
        }
        const std::chrono::microseconds after(from + random.Range(0, static_cast<int>(to - from)));
        Outcome run = RunAndKill(GameArguments(game, dir, levelsDir, t + 1), after);
        killed += run.killed;
        midRepair += fs::exists(dir / "prefs.db.repair");
        std::string problem = !made ? "could not write the save" : Check(dir, save);
        if (!run.killed && run.exitStatus != 0) problem = "the game exited with " + std::to_string(run.exitStatus);
        if (!problem.empty()) {
            ++failures;
            std::fprintf(stderr, "trial %d (%s, kill after %lld us): %s\n", t, Name(save),
                         static_cast<long long>(after.count()), problem.c_str());
            continue;  // the directory stays for a look
        }
        fs::remove_all(dir);
    }
    std::printf("%d trials, %d killed before the end (%d during a repair), %d failed\n", trials, killed, midRepair,
                failures);
    if (failures == 0) fs::remove_all(root);
    else std::printf("failed trials kept in %s\n", root.c_str());
    return failures == 0 ? 0 : 1;
}
