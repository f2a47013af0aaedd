#pragma once
// Every reward whose coins fly to the counter pays through here. The coins are in the wallet,
// and saved (with whatever the caller spends in the same batch), at the moment the player earns
// them, so no kill, close or scene change between the reward and the coins' landing can lose
// them. The fly-in is only the picture: until it lands the coin counters show the balance less
// the coins still on their way. The landing is counted in unscaled time, so coins earned on a
// paused page count in while the player looks.
#include <vector>

class DelayedPayment {
public:
    // Adds `coins` to the wallet now; the counters show them `showAfter` seconds from now.
    static void Pay(int coins, bool toastEnable, float showAfter);
    // The coins in the wallet that the counters do not show yet.
    static int OnTheirWay();

    struct Arrival {
        double at;
        int coins;
    };
    // The coins still flying, each with its landing time; they last for the process.
    static inline std::vector<Arrival> arrivals;
};
