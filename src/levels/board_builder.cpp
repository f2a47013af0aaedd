/*
 * Builds a solved board from a plan in stages that depend on each other: road tiles first, then
 * ground and decorations on the cells still free, then the links between identical tiles, then
 * stars and the scatter order. Every random choice draws from the caller's one generator, so
 * adding, dropping or reordering a draw changes what follows it.
 */
#include "levels/board_builder.h"

#include <algorithm>
#include <string>

#include "levels/tile_catalogue.h"
#include "levels/tile_openings.h"

namespace levels {

namespace {

// Names come back in catalogue order, and the list is empty when nothing suits the theme.
std::vector<std::string> templatesFor(TemplateKind kind, LevelInfo::theme theme) {
  std::vector<std::string> names;
  for (const TileTemplate& t : tileCatalogue()) {
    if (t.kind == kind && suitsTheme(t, theme)) names.emplace_back(t.name);
  }
  return names;
}

float quarterTurns(int q) { return 90.0f * static_cast<float>(q); }

}  // namespace

PuzzleTile roadTileFor(const RoadStep& step, Rng& rng) {
  if (step.isStraight()) {
    const bool acrossForward = step.entrySide == Direction::forward || step.entrySide == Direction::back;
    // A straight across forward and back gets q 0 or 2, one across left and right gets 1 or 3.
    const int q = (acrossForward ? 0 : 1) + 2 * rng.below(2);  // half turns look the same
    return PuzzleTile{"road_straight", {0.0f, quarterTurns(q), 0.0f}, {}};
  }
  // The curve joins forward and right at rotation 0; turn it until it joins the two sides,
  // which are then the side q and the side clockwise after it.
  const int a = static_cast<int>(step.entrySide);
  const int b = static_cast<int>(step.exitSide);
  // Entry left (3) and exit forward (0) give q = 3, a turn of 270 degrees; the modulo handles that
  // wrap. Entry right (1) and exit forward (0) fail the test, so q = 0.
  const int q = (a + 1) % 4 == b ? a : b;
  return PuzzleTile{"road_curve", {0.0f, quarterTurns(q), 0.0f}, {}};
}

namespace {

// Identical tiles list each other, and ground blocks also the empty cells: with the road whole
// they may stand on any of those.
void linkIdenticalTiles(PuzzleTilesDescription& board) {
  for (std::size_t i = 0; i < board.tiles.size(); ++i) {
    if (!board.tiles[i]) continue;
    const bool ground = openingsOf(*board.tiles[i]).empty();
    for (std::size_t j = 0; j < board.tiles.size(); ++j) {
      const bool joins = board.tiles[j] ? equivalentTiles(*board.tiles[i], *board.tiles[j]) : ground;
      if (i != j && joins) board.tiles[i]->alterIndexes.push_back(static_cast<int>(j));
    }
  }
}

std::vector<int> spreadStars(const RoadPath& road, int stars, Rng& rng) {
  std::vector<int> cells;
  const int length = static_cast<int>(road.steps.size());
  // The road needs at least one step, or the clamp's bounds cross. A plan asking for zero stars
  // still gets one.
  const int count = std::clamp(stars, 1, length);
  // One star in each of `count` equal stretches of the road.
  for (int k = 0; k < count; ++k) {
    // With 7 steps and 3 stars the stretches are 0-1, 2-3 and 4-6. Because count never exceeds
    // length, no stretch is empty.
    const int from = k * length / count;
    const int to = (k + 1) * length / count - 1;
    cells.push_back(road.steps[static_cast<std::size_t>(rng.between(from, to))].cell);
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

}  // namespace

PuzzleTilesDescription buildBoard(const BoardPlan& plan, Rng& rng) {
  PuzzleTilesDescription board;
  board._pSize = plan.size;
  board.tileSpace = plan.tileSpace;
  board.blanks = plan.blanks;
  std::sort(board.blanks.begin(), board.blanks.end());
  const int cells = plan.size * plan.size;
  board.tiles.assign(static_cast<std::size_t>(cells), std::nullopt);
  for (const RoadStep& step : plan.road.steps) board.tiles[static_cast<std::size_t>(step.cell)] = roadTileFor(step, rng);

  // The theme must have at least one filler, and the first in the catalogue is used for the whole
  // board.
  const std::string ground = templatesFor(TemplateKind::filler, plan.theme).front();
  const std::vector<std::string> decorations = templatesFor(TemplateKind::decoration, plan.theme);
  for (int cell = 0; cell < cells; ++cell) {
    auto& tile = board.tiles[static_cast<std::size_t>(cell)];
    const bool blank = std::find(board.blanks.begin(), board.blanks.end(), cell) != board.blanks.end();
    if (tile || blank) continue;
    tile = PuzzleTile{ground, {0.0f, quarterTurns(rng.below(4)), 0.0f}, {}};
    if (rng.chance(1, 2)) {
      // The two extra lists run in parallel: entry i of one belongs to entry i of the other.
      board.extraObjectIndexes.push_back(cell);
      const auto& name = decorations[static_cast<std::size_t>(rng.below(static_cast<int>(decorations.size())))];
      board.extraObjs.push_back(ExtraObject{name, {0.0f, static_cast<float>(rng.below(360)), 0.0f}});
    }
  }
  // Runs only after the fill, since it compares finished tiles and takes a missing one for a
  // blank.
  linkIdenticalTiles(board);
  board.starPosIndexes = spreadStars(plan.road, plan.stars, rng);
  board.randomOrder.resize(static_cast<std::size_t>(cells));
  for (int cell = 0; cell < cells; ++cell) {
    const bool blank = !board.tiles[static_cast<std::size_t>(cell)];
    board.randomOrder[static_cast<std::size_t>(cell)] = blank ? -1 : cell;
  }
  return board;
}

}  // namespace levels
