/*
 * Gives the game scene's name as a compile-time constant.
 */
#pragma once
#include <string_view>

namespace content::scene {
inline constexpr std::string_view kGame = "GameScene 1";
}
