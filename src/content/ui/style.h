#pragma once
// The look every page shares, in one place: colours, type sizes, control sizes and the cards
// that hold a page's content (their sprite, art::sprite::kCard, has the corners). Sizes are canvas units of the 1080 x 1920 layout; on a
// 360 x 640 phone a unit is a third of a CSS pixel.
#include "platform/core/vec.h"

namespace content::ui::style {

// Colours. Texts are white.
// What a card is made of, and the shade a card casts on the scene under it.
inline constexpr engine::Color kCard = engine::Color::Hex(0x26323f, 0.94f);
inline constexpr engine::Color kCardRow = engine::Color::Hex(0x34465a);
inline constexpr engine::Color kShadow{0, 0, 0, 0.35f};
// Over the game behind a page.
inline constexpr engine::Color kVeil{0, 0, 0, 0.55f};
// Behind the menu's and loading screen's texts when there is no game to show.
inline constexpr engine::Color kBackdrop = engine::Color::Hex(0x2f3e4e);
// Gold, for what stands out (the garage's podium rim).
inline constexpr engine::Color kAccent = engine::Color::Hex(0xffc832);
// The shadow of texts that stand straight on the scene.
inline constexpr engine::Color kTextShadow{0.05f, 0.07f, 0.1f, 0.8f};

// Type sizes (line heights).
inline constexpr float kTitleType = 96;
inline constexpr float kHeadingType = 64;
inline constexpr float kBodyType = 52;
inline constexpr float kCaptionType = 40;

// The shortest side of anything a finger presses: 53 CSS px on a 360 x 640 phone, 46 when a
// notch and a home bar take 81 px of its height.
inline constexpr float kControl = 160;
// Buttons with a word or two on them.
inline constexpr engine::Vec2 kWordButton{380, kControl};

// How far a card's shadow falls below it.
inline constexpr float kShadowDrop = 14;

}  // namespace content::ui::style
