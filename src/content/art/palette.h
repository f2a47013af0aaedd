#pragma once
// The colours the procedural art shares, so a road looks the same on a block, on the approach
// strip and under the gate.
#include "platform/core/vec.h"

namespace content::art::palette {

using engine::Color;

inline constexpr Color kAsphalt = Color::Hex(0x4a4f57);
inline constexpr Color kLaneWhite = Color::Hex(0xf4f1e8);
inline constexpr Color kLaneYellow = Color::Hex(0xf2c230);
inline constexpr Color kPavement = Color::Hex(0xc9c3b6);
inline constexpr Color kSoil = Color::Hex(0x8a5a3b);
inline constexpr Color kSoilDark = Color::Hex(0x6b4330);
inline constexpr Color kGrass = Color::Hex(0x6cc24a);
inline constexpr Color kGrassDark = Color::Hex(0x4f9e35);
inline constexpr Color kSand = Color::Hex(0xe8c882);
inline constexpr Color kSandDark = Color::Hex(0xd2ad64);
inline constexpr Color kSnow = Color::Hex(0xf3f7fb);
inline constexpr Color kSnowShade = Color::Hex(0xd4e1ee);
inline constexpr Color kIce = Color::Hex(0xa9c6dc);
inline constexpr Color kStone = Color::Hex(0x8f949b);
inline constexpr Color kStoneDark = Color::Hex(0x6d7279);
inline constexpr Color kBark = Color::Hex(0x7a4e2d);
inline constexpr Color kLeaves = Color::Hex(0x3f9b3a);
inline constexpr Color kLeavesLight = Color::Hex(0x5cb848);
inline constexpr Color kPineNeedles = Color::Hex(0x2f7a45);
inline constexpr Color kCactus = Color::Hex(0x4e9a52);
inline constexpr Color kGold = Color::Hex(0xffc832);
inline constexpr Color kGoldDeep = Color::Hex(0xe89a12);
inline constexpr Color kSafetyOrange = Color::Hex(0xff6a1f);
inline constexpr Color kSignalRed = Color::Hex(0xe53935);
inline constexpr Color kGlass = Color::Hex(0x2d3e50);
inline constexpr Color kTyre = Color::Hex(0x22252a);
inline constexpr Color kHubcap = Color::Hex(0xb9bec6);
inline constexpr Color kHeadlight = Color::Hex(0xfff3b0);
inline constexpr Color kTailLight = Color::Hex(0xd7261e);
inline constexpr Color kCharcoal = Color::Hex(0x2a2a2e);
inline constexpr Color kWhite = Color::Hex(0xffffff);
// Unknown names are drawn in this colour so a missing template is seen at once.
inline constexpr Color kMissing = Color::Hex(0xff00ff);

}  // namespace content::art::palette
