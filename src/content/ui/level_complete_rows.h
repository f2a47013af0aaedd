#pragma once
// The rows of the level-complete page: its three stars, the coins flying to the counter, the
// boss-level progress and the vehicle progress bar, each wired to the page controller.
#include "content/ui/page_frame.h"

namespace content::ui {

void AddStarRow(Page& page, BaseGame::UIHandlerBase& handler);
void AddCoinFlight(Page& page, BaseGame::UIHandlerBase& handler);
void AddBossRow(Page& page, BaseGame::UIHandlerBase& handler);
void AddVehicleBar(Page& page, BaseGame::UIHandlerBase& handler);

}  // namespace content::ui
