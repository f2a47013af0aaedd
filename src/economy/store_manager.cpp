#include "economy/store_manager.h"

#include <algorithm>
#include <climits>

#include "economy/game_enums.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"

int StoreManager::GetCoins() {
    // A balance below nothing (a damaged or edited store) reads as nothing.
    totalCoins = std::max(0, engine::CurrentPrefs().GetInt(GameEnums::totalCoins, totalCoins));
    return totalCoins;
}

void StoreManager::AddCoins(int _coins, bool) {
    // In 64 bits the sum cannot overflow before it is clamped.
    Store(static_cast<long long>(GetCoins()) + _coins);
    engine::Engine::Current().log().Error("-->> AddCoins ", _coins);
}

void StoreManager::DeductCoins(int coins) {
    // The garage has just read the balance, so the one held in memory is current.
    Store(static_cast<long long>(totalCoins) - coins);
}

void StoreManager::Store(long long balance) {
    totalCoins = static_cast<int>(std::clamp(balance, 0LL, static_cast<long long>(INT_MAX)));
    engine::CurrentPrefs().SetInt(GameEnums::totalCoins, totalCoins);
    if (coinsUpdatedEvent.HasSubscribers()) coinsUpdatedEvent.Raise();
}
