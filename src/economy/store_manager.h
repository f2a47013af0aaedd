#pragma once
// The coin wallet: the balance in saved state, kept within 0..2147483647, and the event that
// tells every coin counter it changed.
#include "economy/coins_update_event.h"

class StoreManager {
public:
    // The balance as last read from or written to saved state.
    static inline int totalCoins = 0;
    static inline CoinsUpdateEvent coinsUpdatedEvent;

    // Freshly read from saved state.
    static int GetCoins();
    // `toastEnable` shows nothing in this game.
    static void AddCoins(int _coins, bool toastEnable);
    // The caller checks that the balance suffices; a larger deduction leaves 0.
    static void DeductCoins(int coins);

private:
    static void Store(long long balance);
};
