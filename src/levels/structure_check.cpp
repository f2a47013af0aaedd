/*
 * Walks a level description and collects an error for each broken rule, so one pass can report
 * many problems at once. A single checker object carries the board's cell count, the set of empty
 * cells and the growing error list from check to check. The cell count is set first and the empty
 * cells are gathered next, because the later checks of tiles, scatter order, stars, decorations
 * and tutorial read one or both. A bad board size ends the run at once, while a list of the wrong
 * length skips only the check that would index it.
 */
#include "levels/structure_check.h"

#include <cmath>
#include <set>
#include <string>

#include "levels/openings.h"
#include "levels/tile_catalogue.h"

namespace levels {

namespace {

// Builds the path of a list entry as errors show it: at("gates", 2) gives "gates[2]".
std::string at(const std::string& list, std::size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

class StructureChecker {
 public:
  explicit StructureChecker(const LevelDescription& level) : level_(level), p_(level.puzzleTiles) {}

  // Returns the errors in the order of the checks below; an empty list means the description
  // passed.
  std::vector<LevelError> run() {
    if (p_._pSize < 3 || p_._pSize > 5) {
      report("puzzleTiles._pSize", "board size must be 3, 4 or 5, found " + std::to_string(p_._pSize));
      // Without a usable size there is no cell count, and every range check after this point would
      // measure against a meaningless limit.
      return errors_;
    }
    cells_ = p_._pSize * p_._pSize;
    // Written as a negated range so that NaN, which fails both comparisons, is reported too.
    if (!(p_.tileSpace > 0.0f && p_.tileSpace <= 10.0f)) {
      report("puzzleTiles.tileSpace", "must be greater than 0 and at most 10");
    }
    // Must run before the other checks: it fills blanks_, which decides whether a cell should hold
    // a tile, a start cell or a star.
    checkBlanks();
    checkTiles();
    checkRandomOrder();
    checkCellList("puzzleTiles.starPosIndexes", p_.starPosIndexes, "star");
    checkCellList("puzzleTiles.extraObjectIndexes", p_.extraObjectIndexes, "decoration");
    checkExtraObjects();
    checkLevelInfo();
    checkDrive();
    checkTutorial();
    if (level_.meta.optimalMoves < 0) report("meta.optimalMoves", "must not be negative");
    return errors_;
  }

 private:
  void report(std::string field, std::string reason) {
    errors_.push_back(LevelError{"", std::move(field), std::move(reason)});
  }

  bool inBoard(int cell) const { return cell >= 0 && cell < cells_; }
  // Meaningful only after checkBlanks; a cell number outside the board is never in the set.
  bool isBlank(int cell) const { return blanks_.contains(cell); }

  // Reports a bad cell number; true when the number names a cell of the board. The field's name
  // is only spelled out for a report: most numbers are good.
  template <class FieldName>
  bool checkCellNumber(const FieldName& field, int cell) {
    // Callers skip the entry when this returns false, so a bad number is reported once and never
    // used as an index. On a board of size 3 the accepted range is 0..8.
    if (inBoard(cell)) return true;
    report(field(), "cell " + std::to_string(cell) + " is out of range 0.." + std::to_string(cells_ - 1));
    return false;
  }

  void checkBlanks() {
    for (std::size_t i = 0; i < p_.blanks.size(); ++i) {
      const int cell = p_.blanks[i];
      if (!checkCellNumber([&] { return at("puzzleTiles.blanks", i); }, cell)) continue;
      // Only in-range numbers reach the set, and a repeat is reported without being counted again,
      // so the size of blanks_ is the true number of empty cells.
      if (!blanks_.insert(cell).second) {
        report(at("puzzleTiles.blanks", i), "cell " + std::to_string(cell) + " is listed twice");
      }
    }
    if (blanks_.empty()) report("puzzleTiles.blanks", "the board needs at least one empty cell");
    // The set holds distinct cells of the board, so it reaches the cell count only when every cell
    // is empty: nine entries on a board of size 3.
    if (static_cast<int>(blanks_.size()) >= cells_) {
      report("puzzleTiles.blanks", "the board needs at least one block");
    }
  }

  void checkTiles() {
    if (static_cast<int>(p_.tiles.size()) != cells_) {
      report("puzzleTiles.tiles", "expected " + std::to_string(cells_) + " entries (one per cell), found " +
                                      std::to_string(p_.tiles.size()));
      // The loop below indexes tiles by cell number, so it needs exactly one entry per cell.
      return;
    }
    for (int cell = 0; cell < cells_; ++cell) {
      const auto field = [cell] { return at("puzzleTiles.tiles", static_cast<std::size_t>(cell)); };
      const auto& tile = p_.tiles[static_cast<std::size_t>(cell)];
      // Tiles and blanks must agree both ways: an empty cell has no tile, and any other cell has
      // one.
      if (isBlank(cell)) {
        if (tile) report(field(), "cell " + std::to_string(cell) + " is in blanks, so its entry must be null");
        continue;
      }
      if (!tile) {
        report(field(), "missing tile for cell " + std::to_string(cell));
        continue;
      }
      checkTile(field, cell, *tile);
    }
  }

  template <class FieldName>
  void checkTile(const FieldName& field, int cell, const PuzzleTile& tile) {
    // The lookup gives null for an empty name as well, so the empty case is tested first to get
    // its own message, and the kind is read only once the pointer is known to be set.
    const TileTemplate* t = findTemplate(tile._objRef);
    if (tile._objRef.empty()) {
      report(field() + "._objRef", "missing template name");
    } else if (!t) {
      report(field() + "._objRef", "unknown template '" + tile._objRef + "'");
    } else if (t->kind == TemplateKind::decoration) {
      report(field() + "._objRef", "'" + tile._objRef + "' is a decoration, not a block");
    }
    const Vec3 r = tile._rotationn;
    if (!quarterTurnsOf(r.x, r.y, r.z)) {
      report(field() + "._rotationn", "a block may only turn about y in steps of 90 degrees");
    }
    // One flag per cell marks the alternates already listed for this tile. It starts afresh for
    // each tile, so two tiles may share an alternate.
    std::vector<bool> seen(static_cast<std::size_t>(cells_));
    for (std::size_t k = 0; k < tile.alterIndexes.size(); ++k) {
      const auto altField = [&] { return at(field() + ".alterIndexes", k); };
      const int alt = tile.alterIndexes[k];
      if (!checkCellNumber(altField, alt)) continue;
      // The own cell is refused because the solution rule adds it by itself; listing it here would
      // enter it twice.
      if (alt == cell) report(altField(), "a cell is not its own alternate");
      else if (seen[static_cast<std::size_t>(alt)]) report(altField(), "cell " + std::to_string(alt) + " is listed twice");
      else seen[static_cast<std::size_t>(alt)] = true;
    }
  }

  void checkRandomOrder() {
    if (static_cast<int>(p_.randomOrder.size()) != cells_) {
      report("puzzleTiles.randomOrder", "expected " + std::to_string(cells_) +
                                            " entries (one per cell), found " +
                                            std::to_string(p_.randomOrder.size()));
      return;
    }
    // For each target cell, the solved cell of the first block sent there, or -1 while it is free.
    // If entries 2 and 7 both hold 5, entry 7 is reported as a duplicate that names cell 2.
    std::vector<int> sentFrom(static_cast<std::size_t>(cells_), -1);
    for (int cell = 0; cell < cells_; ++cell) {
      if (isBlank(cell)) continue;  // not read for empty cells
      const auto field = [cell] { return at("puzzleTiles.randomOrder", static_cast<std::size_t>(cell)); };
      const int target = p_.randomOrder[static_cast<std::size_t>(cell)];
      // -1 stands for a null entry. It is caught before the range check so that the message speaks
      // of a missing start cell rather than a bad number.
      if (target == -1) {
        report(field(), "null, but cell " + std::to_string(cell) + " holds a block, which needs a start cell");
        continue;
      }
      if (!checkCellNumber(field, target)) continue;
      int& first = sentFrom[static_cast<std::size_t>(target)];
      if (first >= 0) {
        report(field(), "duplicate: cell " + std::to_string(target) + " is already the start of the block of cell " +
                          std::to_string(first));
      } else {
        first = cell;
      }
    }
  }

  void checkCellList(const std::string& list, const std::vector<int>& cells, const std::string& what) {
    std::set<int> seen;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int cell = cells[i];
      if (!checkCellNumber([&] { return at(list, i); }, cell)) continue;
      // The list names cells of the solved layout, and a star or decoration rides on the block
      // that belongs there, so an empty cell cannot carry one.
      if (isBlank(cell)) report(at(list, i), what + " on cell " + std::to_string(cell) + ", which is empty");
      else if (!seen.insert(cell).second) report(at(list, i), "cell " + std::to_string(cell) + " is listed twice");
    }
  }

  void checkExtraObjects() {
    // Spare decorations are accepted; only a shortage is an error. The names of the spare ones are
    // still checked below.
    if (p_.extraObjs.size() < p_.extraObjectIndexes.size()) {
      report("puzzleTiles.extraObjs", "too few entries: " + std::to_string(p_.extraObjectIndexes.size()) +
                                          " decorated cells but " + std::to_string(p_.extraObjs.size()) +
                                          " decorations");
    }
    for (std::size_t i = 0; i < p_.extraObjs.size(); ++i) {
      const std::string field = at("puzzleTiles.extraObjs", i) + ".extraObjRef";
      const std::string& name = p_.extraObjs[i].extraObjRef;
      const TileTemplate* t = findTemplate(name);
      if (name.empty()) report(field, "missing template name");
      else if (!t) report(field, "unknown template '" + name + "'");
      else if (t->kind != TemplateKind::decoration) report(field, "'" + name + "' is a block, not a decoration");
    }
  }

  void checkLevelInfo() {
    if (level_.levelInfo.helpBlock) {
      checkCellNumber([] { return std::string("levelInfo.helpBlock"); }, *level_.levelInfo.helpBlock);
    }
  }

  void checkDrive() {
    if (level_.waypoints.size() < 2) report("waypoints", "the drive needs at least two waypoints");
    if (level_.gates.empty()) report("gates", "every road ends at a gate: at least one is needed");
    for (std::size_t i = 0; i < level_.gates.size(); ++i) {
      const Vec3 s = level_.gates[i].trigger.size;
      // The negated form also rejects a NaN side.
      if (!(s.x > 0.0f && s.y > 0.0f && s.z > 0.0f)) {
        report(at("gates", i) + ".trigger.size", "every side of the trigger box must be positive");
      }
    }
  }

  void checkTutorial() {
    if (!level_.tutorial) return;
    // Tutorial steps number the blocks alone, leaving out empty cells: size 3 with one empty cell
    // has 8 blocks, so steps may name 0..7.
    const int blocks = cells_ - static_cast<int>(blanks_.size());
    if (level_.tutorial->steps.empty()) report("tutorial.steps", "a tutorial needs at least one step");
    for (std::size_t i = 0; i < level_.tutorial->steps.size(); ++i) {
      const int block = level_.tutorial->steps[i].block;
      if (block < 0 || block >= blocks) {
        report(at("tutorial.steps", i) + ".block",
               "block " + std::to_string(block) + " is out of range 0.." + std::to_string(blocks - 1));
      }
    }
  }

  const LevelDescription& level_;
  const PuzzleTilesDescription& p_;
  int cells_ = 0;
  std::set<int> blanks_;
  std::vector<LevelError> errors_;
};

}  // namespace

// The checker keeps references to the level, which is fine as it lives only for this expression;
// the errors are returned by value.
std::vector<LevelError> checkStructure(const LevelDescription& level) {
  return StructureChecker(level).run();
}

}  // namespace levels
