#pragma once
// The pictures of the pages and the HUD, painted in code when first drawn. Image widgets name them
// by these ids. White sprites (panel, circle, dot, bar fill, white, the control icons) are
// meant to be tinted by the widget's colour; the others carry their own colours.
#include <array>
#include <string_view>

#include "platform/render/texture_library.h"

namespace content::art {

namespace sprite {

inline constexpr char kPanel[] = "ui/panel";
// The card under a page's content: a slab with small corners, to be stretched over large areas.
inline constexpr char kCard[] = "ui/card";
inline constexpr char kButtonGreen[] = "ui/button_green";
inline constexpr char kButtonBlue[] = "ui/button_blue";
inline constexpr char kButtonOrange[] = "ui/button_orange";
inline constexpr char kButtonRed[] = "ui/button_red";
inline constexpr char kButtonGrey[] = "ui/button_grey";
inline constexpr char kCircle[] = "ui/circle";
inline constexpr char kDot[] = "ui/dot";
inline constexpr char kProgressBack[] = "ui/progress_back";
inline constexpr char kProgressFill[] = "ui/progress_fill";
inline constexpr char kWhite[] = "ui/white";
inline constexpr char kVignette[] = "ui/vignette";
// Dark at its top edge, clear at its bottom: a shade behind the in-game page's top row.
inline constexpr char kTopShade[] = "ui/top_shade";

inline constexpr char kStar[] = "icon/star";
inline constexpr char kStarOutline[] = "icon/star_outline";
inline constexpr char kKey[] = "icon/key";
inline constexpr char kCoin[] = "icon/coin";
inline constexpr char kChest[] = "icon/chest";
inline constexpr char kLock[] = "icon/lock";
inline constexpr char kCrown[] = "icon/crown";
inline constexpr char kGift[] = "icon/gift";
inline constexpr char kCar[] = "icon/car";
inline constexpr char kCalendar[] = "icon/calendar";
inline constexpr char kPause[] = "icon/pause";
inline constexpr char kPlay[] = "icon/play";
inline constexpr char kSoundOn[] = "icon/sound_on";
inline constexpr char kSoundOff[] = "icon/sound_off";
inline constexpr char kMusic[] = "icon/music";
inline constexpr char kVibration[] = "icon/vibration";
inline constexpr char kArrowLeft[] = "icon/arrow_left";
inline constexpr char kArrowRight[] = "icon/arrow_right";
inline constexpr char kSettings[] = "icon/settings";
inline constexpr char kHome[] = "icon/home";
inline constexpr char kRetry[] = "icon/retry";
inline constexpr char kVideo[] = "icon/video";
inline constexpr char kCheck[] = "icon/check";
inline constexpr char kClose[] = "icon/close";
inline constexpr char kUndo[] = "icon/undo";
inline constexpr char kHint[] = "icon/hint";

inline constexpr std::array<std::string_view, 40> kAll = {
    kPanel,    kCard,     kTopShade,    kButtonGreen,  kButtonBlue,   kButtonOrange, kButtonRed, kButtonGrey, kCircle,
    kDot,      kProgressBack, kProgressFill, kWhite,        kVignette,  kStar,       kStarOutline,
    kKey,      kCoin,         kChest,        kLock,         kCrown,     kGift,       kCar,
    kCalendar, kPause,
    kPlay,     kSoundOn,      kSoundOff,     kMusic,        kVibration, kArrowLeft,  kArrowRight,
    kSettings, kHome,         kRetry,        kVideo,        kCheck,     kClose,      kUndo,       kHint,
};

}  // namespace sprite

// Adds every sprite of `sprite::kAll` to the library (replacing any of the same id), each to
// be painted when first read.
void RegisterSprites(engine::TextureLibrary& library);
// Draws the pictures on the first call of the run; they outlive scenes.
void EnsureSprites(engine::TextureLibrary& library);

}  // namespace content::art
