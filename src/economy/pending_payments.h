#pragma once
// Coins that a timed routine pays into the wallet after a wait. The routine dies with its
// object, so the object pays whatever is still owed when it goes away: no grant is lost.
#include <algorithm>
#include <utility>
#include <vector>

#include "economy/store_manager.h"

class PendingPayments {
public:
    // When the routine starts its wait.
    void Owe(int coins) { owed_.push_back(coins); }
    // When the wait is over.
    void Pay(int coins, bool toastEnable) {
        auto it = std::find(owed_.begin(), owed_.end(), coins);
        if (it != owed_.end()) owed_.erase(it);
        StoreManager::AddCoins(coins, toastEnable);
    }
    // From the object's OnDestroy.
    void PayAll(bool toastEnable) {
        for (int coins : std::exchange(owed_, {})) StoreManager::AddCoins(coins, toastEnable);
    }

private:
    std::vector<int> owed_;
};
