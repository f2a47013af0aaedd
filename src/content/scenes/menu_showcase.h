#pragma once
// Behind the menu: a small board of the theme the player has reached, a road running through
// it under an open gate, and the chosen vehicle driving along it again and again, under the
// theme's sky; the menu's title and buttons stand over it. The first thing a player sees is
// what the game is.
#include "platform/core/engine.h"

namespace content {

void BuildMenuShowcase(engine::Engine& engine, int theme, int vehicle);

}  // namespace content
