#include "economy/delayed_payment.h"

#include <algorithm>
#include <climits>

#include "economy/store_manager.h"
#include "platform/core/engine.h"

namespace {
double Now() { return engine::Engine::Current().time().unscaledTime(); }
}  // namespace

void DelayedPayment::Pay(int coins, bool toastEnable, float showAfter) {
    // Only what the wallet really gains is held back: a balance at its top gains nothing.
    const int before = StoreManager::GetCoins();
    const int gained = std::clamp(coins, -before, INT_MAX - before);
    // Noted before the wallet tells the counters, so they never show the coins early.
    if (gained > 0) arrivals.push_back({Now() + showAfter, gained});
    StoreManager::AddCoins(coins, toastEnable);
}

int DelayedPayment::OnTheirWay() {
    if (arrivals.empty()) return 0;
    const double now = Now();
    std::erase_if(arrivals, [now](const Arrival& a) { return a.at <= now; });
    long long total = 0;
    for (const Arrival& a : arrivals) total += a.coins;
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}
