#pragma once
// Every address the game's links lead to, in one place: the addresses below are placeholders on
// a host that serves nothing, and a publisher sets the real ones here before a release. Nothing
// else in the game names an address.
#include <string>
#include <vector>

namespace content::links {

// The game's package identifier in the app store: its own store page, the rate prompt.
inline constexpr const char* kPackageName = "org.roadblocks.game";
// The web address of the store's product pages; the app is the query key "id". Links to the
// store app ("market://details?id=...") lead here too.
inline constexpr const char* kStoreProductPage = "https://store.example.com/apps/details";
// The maker's developer page in the store, behind the garage's more-games button.
inline constexpr const char* kDeveloperPage = "https://store.example.com/apps/developer?id=Road%20Blocks%20Games";
// The maker's other apps behind the level-select screen's gift buttons: first, second, third
// and round again.
inline const std::vector<std::string> kOtherApps = {
    "market://details?id=org.roadblocks.parkingpuzzle", "market://details?id=org.roadblocks.trainlines",
    "market://details?id=org.roadblocks.bridgebuilder", "market://details?id=org.roadblocks.parkingpuzzle",
    "market://details?id=org.roadblocks.trainlines",    "market://details?id=org.roadblocks.bridgebuilder",
};

}  // namespace content::links
