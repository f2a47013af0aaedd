/*
 * Draws boards as plain text. A cell becomes a short string, cells are joined into one line per
 * board row, and both public functions build on those lines. The level summary writes the facts
 * and the road's two ends first, then the solved and scattered layouts side by side, with a third
 * column when another whole road turns up, and closes with the tutorial's block names and a
 * legend.
 */
#include "levels/text_renderer.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "levels/block_numbering.h"
#include "levels/drive_check.h"
#include "levels/other_road.h"
#include "levels/road_trace.h"
#include "levels/theme_names.h"
#include "levels/tile_openings.h"

namespace levels {

namespace {

bool listed(const std::vector<int>& cells, int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Five characters for numbers up to 99, the same width as an empty cell, so columns line up: block
// 4 gives a space, " 5", the road glyph and the mark.
std::string cellText(const PuzzleTilesDescription& board, int block) {
  if (block == BoardState::kEmpty) return "  .. ";
  std::string number = std::to_string(block + 1);
  if (number.size() < 2) number.insert(0, " ");
  // Tiles are indexed by block, not by the cell it stands in, so number, glyph and mark travel
  // with the block into the scattered layout.
  const auto& tile = board.tiles[static_cast<std::size_t>(block)];
  // A block listed both as star and as extra object shows the star.
  const char mark = listed(board.starPosIndexes, block) ? '*' : (listed(board.extraObjectIndexes, block) ? '^' : ' ');
  return " " + number + (tile ? openingsOf(*tile).glyph() : '?') + mark;
}

std::vector<std::string> rows(const PuzzleTilesDescription& board, const BoardState& state) {
  std::vector<std::string> out;
  for (int r = 0; r < state.size(); ++r) {
    std::string line;
    for (int c = 0; c < state.size(); ++c) line += cellText(board, state.blockAt(r * state.size() + c));
    out.push_back(line);
  }
  return out;
}

}  // namespace

std::string renderLayout(const PuzzleTilesDescription& board, const BoardState& state) {
  std::string out;
  for (const std::string& line : rows(board, state)) out += line + "\n";
  return out;
}

std::string renderLevel(const LevelDescription& level) {
  const auto& board = level.puzzleTiles;
  std::ostringstream out;
  out << board._pSize << "x" << board._pSize << " board, theme " << themeName(level.levelInfo.levelTheme)
      << (level.levelInfo.isBossLevel ? ", boss level" : "") << ", " << board.blanks.size() << " empty cells, "
      << board.starPosIndexes.size() << " stars, optimal move count " << level.meta.optimalMoves;
  if (level.meta.seed) out << ", seed " << *level.meta.seed;
  out << "\n";
  if (const auto traced = traceRoad(board)) {
    const RoadPath road = drivingOrder(level, traced.value());
    const RoadStep& first = road.steps.front();
    const RoadStep& last = road.steps.back();
    // Cells are named as the drawing below numbers them: by the block that belongs there.
    out << "road: " << road.steps.size() << " cells, in at " << BlockNumbering::blockName(first.cell) << "'s cell ("
        << directionName(first.entrySide) << " side), out at " << BlockNumbering::blockName(last.cell) << "'s cell ("
        << directionName(last.exitSide) << " side)\n";
  }
  const auto solved = rows(board, BoardState::solved(board));
  const auto scattered = rows(board, BoardState::scattered(board));
  // Width of one drawn row plus the four-space gap. On a 3 by 3 board that is 15 + 4 = 19, so
  // "solved" is padded with 13 spaces and "scattered" with 10, which puts the titles above their
  // layouts.
  const std::size_t width = solved.front().size() + 4;
  // A road the check would not count is drawn beside the others, so the fault can be seen.
  std::optional<OtherRoad> other;
  // The search starts from the traced road, so a board whose road cannot be traced gets no third
  // column.
  if (const auto traced = traceRoad(board)) other = findOtherRoad(board, traced.value(), RoadPieces::some);
  const auto otherRows = other ? rows(board, layoutShowing(board, *other)) : std::vector<std::string>{};
  out << "solved" << std::string(width - 6, ' ') << "scattered" << (other ? std::string(width - 9, ' ') + "another whole road" : "")
      << "\n";
  for (std::size_t r = 0; r < solved.size(); ++r) {
    out << solved[r] << "    " << scattered[r] << (other ? "    " + otherRows[r] : "") << "\n";
  }
  if (other) out << "another whole road, which wins as well: " << describeOtherRoad(*other) << "\n";
  if (level.tutorial) {
    const BlockNumbering numbering(board);
    out << "tutorial (hierarchy number = block name):";
    for (const TutorialStep& s : level.tutorial->steps) {
      const auto cell = numbering.cellOfHierarchyIndex(s.block);
      // A number that names no cell prints as "?" instead of stopping the summary.
      out << " " << s.block << "=" << (cell ? BlockNumbering::blockName(*cell) : "?");
      if (s.direction) out << " " << directionName(*s.direction);
      out << ";";
    }
    out << "\n";
  }
  out << "legend: number = block N; | - straight, L F 7 J curves, # ground; * star, ^ decoration; .. empty\n";
  return out.str();
}

}  // namespace levels
