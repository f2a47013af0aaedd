#pragma once
// The painters behind the sprites, one per picture; RegisterSprites sizes and stores them.
#include "content/art/raster.h"
#include "platform/core/vec.h"

namespace content::art::paint {

// Widgets and backgrounds.
void Panel(Raster& r);
void Card(Raster& r);
void Button(Raster& r, engine::Color face);
void Circle(Raster& r);
void ProgressBack(Raster& r);
void ProgressFill(Raster& r);
void White(Raster& r);
void Vignette(Raster& r);
void TopShade(Raster& r);

// Things the player collects or unlocks, in their own colours.
void Star(Raster& r);
void StarOutline(Raster& r);
void Key(Raster& r);
void Coin(Raster& r);
void Chest(Raster& r);
void Lock(Raster& r);
void Crown(Raster& r);
void Gift(Raster& r);
void Car(Raster& r);
void Calendar(Raster& r);

// Control icons, white.
void Pause(Raster& r);
void Play(Raster& r);
void SoundOn(Raster& r);
void SoundOff(Raster& r);
void Music(Raster& r);
void Vibration(Raster& r);
void ArrowLeft(Raster& r);
void ArrowRight(Raster& r);
void Settings(Raster& r);
void Home(Raster& r);
void Retry(Raster& r);
void Video(Raster& r);
void Check(Raster& r);
void Close(Raster& r);
// An arrow curling back to the left: take the last slide back.
void Undo(Raster& r);
// A light bulb: show the next slide.
void Hint(Raster& r);

}  // namespace content::art::paint
