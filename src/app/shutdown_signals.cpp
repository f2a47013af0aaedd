#include "app/shutdown_signals.h"

#include <signal.h>

#include <atomic>

namespace app {
namespace {
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void NoteRequest(int) { requested.store(true); }
}  // namespace

void CatchShutdownSignals() {
    struct sigaction action {};
    action.sa_handler = NoteRequest;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep file and socket code unaware; the loops look at the flag each frame.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A launcher may have blocked them for us; one sent before now is taken here.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

bool ShutdownRequested() { return requested.load(); }

}  // namespace app
