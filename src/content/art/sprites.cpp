/*
 * Fills a texture library from a table that gives each sprite an id, a pixel size and a painter.
 * EnsureSprites suits repeated calls: it hands over to RegisterSprites only while the library has
 * no panel. RegisterSprites passes each row to Add, which stores a closure instead of pixels. When
 * run, that closure makes a Raster, lets the painter draw on it and returns the bytes.
 */
#include "content/art/sprites.h"

#include <functional>
#include <string>

#include "content/art/raster.h"
#include "content/art/sprite_painters.h"

namespace content::art {

using engine::Color;

namespace {

struct Sheet {
    std::string_view id;
    int width, height;
    std::function<void(Raster&)> paint;
};

constexpr int kIcon = 128;

// Painted when first drawn: most pages are never opened in a run, and headless nothing is.
void Add(engine::TextureLibrary& library, const Sheet& sheet) {
    // The closure keeps its own copy of the sheet, because the table in RegisterSprites is gone by
    // the time a picture is painted. The copied id still points at the sprite constants, which
    // last for the whole run. Registered size and raster size come from the same fields, so the
    // bytes fit the texture.
    library.AddPainted(std::string(sheet.id), sheet.width, sheet.height, [sheet] {
        Raster raster(sheet.width, sheet.height);
        sheet.paint(raster);
        return raster.Bytes();
    });
}

// Button wants a face colour besides the raster, so this binds the colour by value and leaves the
// one-argument form that a Sheet holds.
std::function<void(Raster&)> ButtonIn(Color face) {
    return [face](Raster& r) { paint::Button(r, face); };
}

}  // namespace

void RegisterSprites(engine::TextureLibrary& library) {
    const Sheet sheets[] = {
        {sprite::kPanel, 128, 128, paint::Panel},
        {sprite::kCard, 256, 256, paint::Card},
        {sprite::kButtonGreen, 256, 128, ButtonIn(Color::Hex(0x43c15a))},
        {sprite::kButtonBlue, 256, 128, ButtonIn(Color::Hex(0x3d8bfd))},
        {sprite::kButtonOrange, 256, 128, ButtonIn(Color::Hex(0xff9a2e))},
        {sprite::kButtonRed, 256, 128, ButtonIn(Color::Hex(0xef4848))},
        {sprite::kButtonGrey, 256, 128, ButtonIn(Color::Hex(0x9aa3ad))},
        {sprite::kCircle, 128, 128, paint::Circle},
        {sprite::kDot, 32, 32, paint::Circle},
        {sprite::kProgressBack, 256, 48, paint::ProgressBack},
        {sprite::kProgressFill, 256, 48, paint::ProgressFill},
        {sprite::kWhite, 4, 4, paint::White},
        {sprite::kVignette, 256, 256, paint::Vignette},
        {sprite::kTopShade, 8, 128, paint::TopShade},
        {sprite::kStar, kIcon, kIcon, paint::Star},
        {sprite::kStarOutline, kIcon, kIcon, paint::StarOutline},
        {sprite::kKey, kIcon, kIcon, paint::Key},
        {sprite::kCoin, kIcon, kIcon, paint::Coin},
        {sprite::kChest, kIcon, kIcon, paint::Chest},
        {sprite::kLock, kIcon, kIcon, paint::Lock},
        {sprite::kCrown, kIcon, kIcon, paint::Crown},
        {sprite::kGift, kIcon, kIcon, paint::Gift},
        {sprite::kCar, kIcon, kIcon, paint::Car},
        {sprite::kCalendar, kIcon, kIcon, paint::Calendar},
        {sprite::kPause, kIcon, kIcon, paint::Pause},
        {sprite::kPlay, kIcon, kIcon, paint::Play},
        {sprite::kSoundOn, kIcon, kIcon, paint::SoundOn},
        {sprite::kSoundOff, kIcon, kIcon, paint::SoundOff},
        {sprite::kMusic, kIcon, kIcon, paint::Music},
        {sprite::kVibration, kIcon, kIcon, paint::Vibration},
        {sprite::kArrowLeft, kIcon, kIcon, paint::ArrowLeft},
        {sprite::kArrowRight, kIcon, kIcon, paint::ArrowRight},
        {sprite::kSettings, kIcon, kIcon, paint::Settings},
        {sprite::kHome, kIcon, kIcon, paint::Home},
        {sprite::kRetry, kIcon, kIcon, paint::Retry},
        {sprite::kVideo, kIcon, kIcon, paint::Video},
        {sprite::kCheck, kIcon, kIcon, paint::Check},
        {sprite::kClose, kIcon, kIcon, paint::Close},
        {sprite::kUndo, kIcon, kIcon, paint::Undo},
        {sprite::kHint, kIcon, kIcon, paint::Hint},
    };
    // Only the counts are compared: a new sprite needs an entry in kAll and a row above, and
    // keeping the ids matched is up to whoever edits them.
    static_assert(sizeof(sheets) / sizeof(sheets[0]) == sprite::kAll.size(), "every sprite id has a painter");
    for (const Sheet& sheet : sheets) Add(library, sheet);
}

void EnsureSprites(engine::TextureLibrary& library) {
    // The panel stands for the whole set, since RegisterSprites adds all the sprites together.
    if (!library.Find(sprite::kPanel)) RegisterSprites(library);
}

}  // namespace content::art
