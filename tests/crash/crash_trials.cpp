// Crash trials: starts the game on a save (none, one with values, a damaged one, one whose table
// refuses text) and ends it at a random moment of start-up, play or repair: with SIGKILL, or
// with SIGTERM in a long run that opens chest rooms (after which it must end by itself with
// status 0, everything it reported earned saved), or starts two to four copies together on a damaged save (one of them perhaps killed).
// Then it checks what the next run finds: a file that passes SQLite's integrity check, every
// value committed before, no coins spent on a vehicle that was not saved, and the damaged
// original kept aside byte for byte, once. Usage:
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

enum class Save { none, withValues, damaged, strictTable };
const char* Name(Save s) {
    switch (s) {
        case Save::none: return "no save";
        case Save::withValues: return "a save";
        case Save::damaged: return "a damaged save";
        case Save::strictTable: return "a save whose table refuses text";
    }
    return "?";
}
enum class Ending { kill, term, copies };
const char* Name(Ending e) { return e == Ending::kill ? "SIGKILL" : e == Ending::term ? "SIGTERM" : "copies together"; }

constexpr int kMarkers = 300;
constexpr int kStartCoins = 1250;
// Enough for a vehicle, whose purchase writes a text the strict table refuses.
constexpr int kStrictCoins = 5000;
// How long a game asked to end may take before the trial calls it hung.
constexpr auto kEndingGrace = 5s;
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

// A table of integers only: what the game must not adopt as its own.
bool WriteStrict(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string sql = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT;"
                      "INSERT INTO prefs VALUES ('totalCoins', " + std::to_string(kStrictCoins) + ")";
    for (int i = 0; i < kMarkers; ++i) sql += ", ('" + MarkerKey(i) + "', " + std::to_string(i * 7919) + ")";
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

bool WriteSave(const fs::path& file, Save save) {
    switch (save) {
        case Save::none: return true;
        case Save::withValues: return WriteValues(file);
        case Save::damaged: return WriteDamaged(file);
        case Save::strictTable: return WriteStrict(file);
    }
    return false;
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

// The game's lines go to `out` and `err` (nowhere unless a trial reads them).
pid_t Start(const std::vector<std::string>& args, const std::string& out = "/dev/null",
            const std::string& err = "/dev/null") {
    std::fflush(stdout);
    // Blocked from the fork on, a signal sent before the game has set up its handlers waits
    // for them.
    sigset_t ending, before;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigprocmask(SIG_BLOCK, &ending, &before);
    pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return child;
}

Outcome OutcomeOf(int status) {
    Outcome out;
    out.killed = WIFSIGNALED(status);
    out.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// Waits for the child until `deadline`; false when it is still running then.
bool WaitUntil(pid_t child, std::chrono::steady_clock::time_point deadline, int& status) {
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Outcome RunAndKill(const std::vector<std::string>& args, std::chrono::microseconds after) {
    pid_t child = Start(args);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return OutcomeOf(status);
}

// The last balance the game reported ("wallet N") less what it spent since ("bought for N
// coins"), or -1.
long long LastWallet(const fs::path& output) {
    const std::string text = Bytes(output);
    std::size_t at = text.rfind("wallet ");
    if (at == std::string::npos) return -1;
    long long balance = std::atoll(text.c_str() + at + 7);
    while ((at = text.find("bought for ", at)) != std::string::npos) {
        at += 11;
        balance -= std::atoll(text.c_str() + at);
    }
    return balance;
}

// Empty when a game sent SIGTERM ended by itself, promptly, with status 0 and its reported
// balance saved.
std::string RunAndTerminate(const std::vector<std::string>& args, std::chrono::microseconds after,
                            const fs::path& dir, long long& endingMicros) {
    const fs::path output = dir / "output.txt";
    pid_t child = Start(args, output.string());
    std::this_thread::sleep_for(after);
    int status = 0;
    // A run that ended before the signal proves nothing either way.
    if (waitpid(child, &status, WNOHANG) == child) return {};
    kill(child, SIGTERM);
    const auto sent = std::chrono::steady_clock::now();
    if (!WaitUntil(child, sent + kEndingGrace, status)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return "still running 5 s after SIGTERM";
    }
    endingMicros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - sent).count();
    if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status)) + " instead of ending";
    if (WEXITSTATUS(status) != 0) return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (Bytes(output).find("bot stopped: the game was asked to end") == std::string::npos)
        return "played on after SIGTERM";
    engine::Log log = QuietLog();
    const long long reported = LastWallet(output);
    const int saved = engine::SqlitePrefs(dir / "prefs.db", log, 200ms).GetInt("totalCoins");
    if (reported > saved)
        return "reported a balance of " + std::to_string(reported) + " and saved " + std::to_string(saved);
    return {};
}

// Empty when the directory holds what the next run must find.
std::string Check(const fs::path& dir, Save save, const std::string& original) {
    const fs::path file = dir / "prefs.db";
    engine::Log log = QuietLog();
    {
        // The next run: it finishes an interrupted repair or repairs again.
        engine::SqlitePrefs next(file, log, 200ms);
        if (!next.persistent()) return "the next run cannot use the file";
        if (save == Save::strictTable) {
            for (int i = 0; i < kMarkers; ++i)
                if (next.GetInt(MarkerKey(i), -1) != i * 7919) return "lost " + MarkerKey(i);
            if (next.GetInt("totalCoins") < kStrictCoins && !next.HasKey("vehicleBought"))
                return "coins spent on a vehicle that was not saved";
        } else if (save != Save::none) {
            for (int i = 0; i < kMarkers; ++i)
                if (next.GetString(MarkerKey(i)) != MarkerValue(i)) return "lost " + MarkerKey(i);
            if (next.GetInt("totalCoins") < kStartCoins) return "coins went down";
        }
        for (const char* flag : {"musicIsOn", "soundsIsOn"})
            if (next.HasKey(flag) && next.GetInt(flag) != 1) return std::string("wrong ") + flag;
    }
    if (std::string verdict = IntegrityOf(file); verdict != "ok") return "integrity check: " + verdict;
    if (save == Save::damaged || save == Save::strictTable) {
        if (Bytes(dir / "prefs.db.corrupt-1") != original) return "the damaged original is not kept aside as it was";
        if (fs::exists(dir / "prefs.db.corrupt-2")) return "set aside twice";
    }
    if (fs::exists(dir / "prefs.db.repair")) return "a repair file is left over";
    return {};
}

// `levelsToPlay` long enough that a run is still going when its ending comes.
std::vector<std::string> GameArguments(const std::string& game, const fs::path& dir, const std::string& levels, int seed,
                                       Save save = Save::none, int levelsToPlay = 3) {
    std::vector<std::string> args = {game,     "--headless", "--autoplay", std::to_string(levelsToPlay),
                                     "--data-dir", dir.string(), "--levels", levels, "--seed", std::to_string(seed)};
    // On the strict table the bot buys a vehicle: coins (an integer) and the vehicle (a text)
    // in one purchase.
    if (save == Save::strictTable) args.push_back("--buy-vehicles");
    return args;
}

// Two to four copies started together on the damaged save in `dir`; one of them perhaps killed
// at `killAfter` (zero: none). Empty when every copy that was not killed ended with status 0.
std::string RunCopies(const std::vector<std::string>& args, int copies, std::chrono::microseconds killAfter,
                      engine::Random& random) {
    std::vector<pid_t> children;
    for (int i = 0; i < copies; ++i) children.push_back(Start(args));
    const int victim = killAfter.count() > 0 ? random.Range(0, copies) : -1;
    if (victim >= 0) {
        std::this_thread::sleep_for(killAfter);
        kill(children[static_cast<std::size_t>(victim)], SIGKILL);
    }
    std::string problem;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (int i = 0; i < copies; ++i) {
        int status = 0;
        if (!WaitUntil(children[static_cast<std::size_t>(i)], deadline, status)) {
            kill(children[static_cast<std::size_t>(i)], SIGKILL);
            waitpid(children[static_cast<std::size_t>(i)], nullptr, 0);
            problem = "a copy was still running after 30 s";
            continue;
        }
        Outcome run = OutcomeOf(status);
        if (i != victim && (run.killed || run.exitStatus != 0) && problem.empty())
            problem = "a copy ended with status " + std::to_string(run.exitStatus);
    }
    return problem;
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
    int byKind[3] = {0, 0, 0};
    long long slowestEnding = 0;
    for (int t = 0; t < trials; ++t) {
        const fs::path dir = root / std::to_string(t);
        fs::create_directories(dir);
        const auto ending = static_cast<Ending>(random.Range(0, 3));
        const Save save = ending == Ending::copies ? Save::damaged : static_cast<Save>(random.Range(0, 4));
        ++byKind[static_cast<int>(ending)];
        const bool made = WriteSave(dir / "prefs.db", save);
        const std::string original = Bytes(dir / "prefs.db");
        // A third of the endings fall in start-up (levels read, store opened), a third over the
        // play, and a third of those on a damaged save around the moments of its repair.
        const int kind = random.Range(0, 3);
        long long from = 0, to = kind == 0 ? std::max(repair, 20000LL) : 300000;
        if (kind == 2 && save == Save::damaged && repair > 0) {
            from = std::max(0LL, repair - 4000);
            to = repair + 4000;
        }
        const std::chrono::microseconds after(from + random.Range(0, static_cast<int>(to - from)));
        auto args = GameArguments(game, dir, levelsDir, t + 1, save, ending == Ending::term ? 100 : 3);
        // A long run opens chest rooms too: their prize is owed for a moment after the keys go.
        if (ending == Ending::term) args.push_back("--chests");
        std::string problem;
        if (ending == Ending::kill) {
            Outcome run = RunAndKill(args, after);
            killed += run.killed;
            if (!run.killed && run.exitStatus != 0) problem = "the game exited with " + std::to_string(run.exitStatus);
        } else if (ending == Ending::term) {
            long long micros = 0;
            problem = RunAndTerminate(args, after, dir, micros);
            slowestEnding = std::max(slowestEnding, micros);
        } else {
            // Half of the runs of copies lose one copy to a kill around the repair.
            const bool withKill = random.Range(0, 2) == 1;
            problem = RunCopies(args, random.Range(2, 5), withKill ? std::max(after, 1us) : 0us, random);
        }
        midRepair += fs::exists(dir / "prefs.db.repair");
        if (!made) problem = "could not write the save";
        if (problem.empty()) problem = Check(dir, save, original);
        if (!problem.empty()) {
            ++failures;
            std::fprintf(stderr, "trial %d (%s, %s after %lld us): %s\n", t, Name(save), Name(ending),
                         static_cast<long long>(after.count()), problem.c_str());
            continue;  // the directory stays for a look
        }
        fs::remove_all(dir);
    }
    std::printf("%d SIGKILL, %d SIGTERM (the slowest ended %lld us after it), %d runs of copies together\n",
                byKind[0], byKind[1], slowestEnding, byKind[2]);
    std::printf("%d trials, %d killed before the end (%d during a repair), %d failed\n", trials, killed, midRepair,
                failures);
    if (failures == 0) fs::remove_all(root);
    else std::printf("failed trials kept in %s\n", root.c_str());
    return failures == 0 ? 0 : 1;
}
