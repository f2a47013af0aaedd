/*
 * Checks when a board counts as solved and which blocks can be locked. Some tests place blocks
 * directly and call ValidatePuzzle(), while another swipes a block and waits for the check that
 * follows the slide. Success is read from the captured log, so capture has to start before the
 * move under test.
 */
#include <gtest/gtest.h>

#include "flow/level_selection_handler.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_controller.h"
#include "support/board_fixture.h"

namespace {

using testing_support::BoardFixture;

class SolutionCheckTest : public BoardFixture {
protected:
    // Counts lines that are exactly "SUCCESS", so that a repeated report shows up and not just a
    // first one.
    int Successes() {
        int n = 0;
        for (const auto& l : engine.log().captured()) n += l.text == "SUCCESS";
        return n;
    }
    // Puts a block on a cell at once, with no slide and so no check of its own. The first argument
    // names the block by its solved cell, not by where it stands now.
    void Move(int cell, int toCell) { block(cell).SetLocalPosition(board().posList[static_cast<std::size_t>(toCell)]); }
};

TEST_F(SolutionCheckTest, AlternatesLetSwappedBlocksCountAsSolved) {
    // One list per cell. Blocks 3 and 7 each accept the other's cell, so swapping them still
    // solves the board.
    std::vector<std::vector<int>> alternates(9);
    alternates[3] = {7};
    alternates[7] = {3};
    AddLevel({.size = 3, .blanks = {8}, .alternates = alternates});
    Start();
    engine.log().StartCapture();
    Move(3, 7);
    Move(7, 3);
    board().ValidatePuzzle();
    EXPECT_EQ(Successes(), 1);
    EXPECT_FALSE(PuzzleController::movingActive);
}

TEST_F(SolutionCheckTest, WrongCellWithoutAlternatesAndPositionTolerance) {
    AddLevel({.size = 3, .blanks = {8}});
    Start();
    engine.log().StartCapture();
    // Cell 8 is the blank one, and block 7 has no alternates, so one block out of place is enough
    // to fail.
    Move(7, 8);
    board().ValidatePuzzle();
    EXPECT_EQ(Successes(), 0);
    EXPECT_TRUE(engine.log().Contains("is misFit True"));
    Move(7, 7);
    // An offset of 0.000001 still counts as in place. The 0.001 added further down does not, so
    // the count stays at 1.
    block(7).SetLocalPosition(block(7).localPosition() + engine::Vec3{0.000001f, 0, 0});
    board().ValidatePuzzle();
    EXPECT_EQ(Successes(), 1);
    block(7).SetLocalPosition(block(7).localPosition() + engine::Vec3{0.001f, 0, 0});
    board().ValidatePuzzle();
    EXPECT_EQ(Successes(), 1);
}

TEST_F(SolutionCheckTest, ASolvedStartIsNotReportedUntilASlideEnds) {
    // Block 7 starts on cell 8, one slide to the left of solving the board.
    AddLevel({.size = 3, .blanks = {8}, .randomOrder = {0, 1, 2, 3, 4, 5, 6, 8, -1}});
    engine.log().StartCapture();
    Start();
    device.RunSeconds(1.1f);
    EXPECT_EQ(Successes(), 0);
    Swipe(7, {-100, 0});
    // Six frames in, the slide is still under way, so nothing may be reported yet.
    device.RunFrames(6);
    EXPECT_EQ(Successes(), 0);
    FinishSlide();
    device.RunFrames(2);
    EXPECT_EQ(Successes(), 1);
    // A solved board stops the input: no further slide, no further check.
    EXPECT_FALSE(PuzzleController::movingActive);
    // Cell 8 is free again and block 7 could move there, so it staying on cell 7 shows that the
    // swipe was ignored.
    Swipe(7, {100, 0});
    device.RunFrames(20);
    EXPECT_EQ(Successes(), 1);
    EXPECT_EQ(CellOf(7), 7);
}

TEST_F(SolutionCheckTest, LockAllButCountsBlocksSkippingBlanks) {
    AddLevel({.size = 4, .blanks = {1, 5}});
    Start();
    // Numbers count blocks from 0 and pass over the blanks. Cells 0, 2, 3 and 4 are numbers 0 to
    // 3, cell 6 is 4, and so on up to cell 14, which is 12.
    board().LockAllBut({12});
    for (int cell = 0; cell < 16; ++cell) {
        if (cell == 1 || cell == 5) continue;
        EXPECT_EQ(block(cell).GetComponent<PuzzleBlock>()->isLocked, cell != 14) << cell;
    }
    // No number to keep free: the lock stays as it was; numbers past the blocks are ignored.
    board().LockAllBut({});
    EXPECT_FALSE(block(14).GetComponent<PuzzleBlock>()->isLocked);
    // The list is not empty, so the lock is applied anew. No block has number 99, so block 14
    // loses its freedom as well.
    board().LockAllBut({99});
    EXPECT_TRUE(block(14).GetComponent<PuzzleBlock>()->isLocked);
}

}  // namespace
