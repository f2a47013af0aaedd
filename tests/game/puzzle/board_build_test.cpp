/*
 * Builds puzzle boards of several sizes and checks their cells, blocks, decorations, labels and
 * starting order. AddLevel() builds a board from a short description, and some tests change its
 * fields and call CreatePuzzleGrid() to build it again. posList holds the solved position of each
 * cell and blocksList the block that belongs there, under the same index. Scattering moves the
 * blocks and leaves posList alone.
 */
#include <gtest/gtest.h>

#include "platform/render/text_mesh.h"
#include "support/board_fixture.h"

namespace {

using testing_support::BoardFixture;
using testing_support::BoardSpec;

class BoardBuildTest : public BoardFixture {};

TEST_F(BoardBuildTest, ThreeByThreeWithCentreBlankNamesBlocksAndKeepsEveryPosition) {
    AddLevel({.size = 3, .blanks = {4}});
    auto& b = *levels[0]->FindChild("Board")->GetComponent<PuzzleTiles>();
    ASSERT_EQ(b.posList.size(), 9u);
    ASSERT_EQ(b.blocksList.size(), 9u);
    // The blank cell keeps an empty entry in blocksList, so indexes still match posList, but it
    // adds no object: eight children for nine cells.
    EXPECT_FALSE(b.blocksList[4]);
    // Cell 4 is column 1 of row 1. Cells are 1.1 apart, with x growing by column and z falling by
    // row.
    EXPECT_NEAR(b.posList[4].x, 1.1f, 1e-6f);
    EXPECT_NEAR(b.posList[4].z, -1.1f, 1e-6f);
    auto* blocks = levels[0]->FindChild("Board/Blocks");
    ASSERT_EQ(blocks->childCount(), 8u);
    for (int i = 0; i < 9; ++i) {
        // Names count cells from 1, blank included, so with cell 4 empty there is no "block 5" and
        // the last block is still "block 9".
        auto* found = blocks->FindChild("block " + std::to_string(i + 1));
        EXPECT_EQ(found != nullptr, i != 4) << i;
    }
}

TEST_F(BoardBuildTest, FourByFourCellFiveSolvedPositionAndRebuildLeavesOneSet) {
    AddLevel({.size = 4, .blanks = {15}});
    auto& b = *levels[0]->FindChild("Board")->GetComponent<PuzzleTiles>();
    // On a board four wide, cell 5 is again column 1 of row 1, as 5 / 4 = 1 with remainder 1.
    EXPECT_NEAR(b.posList[5].x, 1.1f, 1e-6f);
    EXPECT_NEAR(b.posList[5].z, -1.1f, 1e-6f);
    // The count is read right after the rebuild with no frame between, so the old blocks must
    // leave the parent at once.
    b.CreatePuzzleGrid();
    EXPECT_EQ(levels[0]->FindChild("Board/Blocks")->childCount(), 15u);
    EXPECT_EQ(b.posList.size(), 16u);
}

TEST_F(BoardBuildTest, BorderFollowsTheBoardSizeWhenTheLevelStarts) {
    for (int size : {3, 4, 5}) {
        AddLevel({.size = size, .blanks = {0}});
    }
    for (int level = 1; level <= 3; ++level) {
        // Setting the testing level starts each board in turn without touching saved progress.
        manager->testingLevel = level;
        manager->InitLevel();
        // The first border belongs to size 3 and the second to size 4. Level 3 has size 5 and must
        // show neither.
        bool three = manager->puzzleBoarders[0]->activeSelf(), four = manager->puzzleBoarders[1]->activeSelf();
        EXPECT_EQ(three, level == 1) << level;
        EXPECT_EQ(four, level == 2) << level;
    }
}

TEST_F(BoardBuildTest, SizeDropDownOnlyOffersThreeAndFour) {
    using Size = PuzzleTiles::puzzleSize;
    auto& b = *AddLevel({.size = 3, .blanks = {0}}).FindChild("Board")->GetComponent<PuzzleTiles>();
    // Each pick starts from a board of another size, so a pick that is wrongly taken shows.
    struct Case {
        Size before;
        int pick;
        Size after;
    };
    // Pick 0 means size 3 and pick 1 means size 4, whatever the size was before. The picks 2, 3
    // and -1 leave the size as it was, even when that is five.
    for (Case c : {Case{Size::three, 2, Size::three}, Case{Size::three, 1, Size::four}, Case{Size::four, 0, Size::three},
                   Case{Size::four, 2, Size::four}, Case{Size::three, -1, Size::three}, Case{Size::five, 1, Size::four},
                   Case{Size::five, 3, Size::five}}) {
        b._pSize = c.before;
        b.ChangePuzzleType(c.pick);
        EXPECT_EQ(b._pSize, c.after) << "pick " << c.pick << " on size " << static_cast<int>(c.before);
    }
}

TEST_F(BoardBuildTest, DecorationsAreTakenInCellOrderAndStarsSitOnTheirBlocks) {
    decorationTemplate->SetName("first");
    auto& level = AddLevel({.size = 3, .blanks = {8}, .stars = {2, 5}});
    auto& b = *level.FindChild("Board")->GetComponent<PuzzleTiles>();
    // Rebuild with two distinct decorations listed for cells 7 and 2.
    auto& second = engine.CreateObject("second", templates);
    // The cells are listed out of order on purpose. The build goes through cells in rising order
    // and takes the next decoration each time, so cell 2 gets "first" and cell 7 gets "second",
    // not the pairs as listed.
    b.extraObjectIndexes = {7, 2};
    b.extraObjs = {{engine::Ref<engine::SceneObject>(decorationTemplate), {}}, {engine::Ref<engine::SceneObject>(&second), {}}};
    b.CreatePuzzleGrid();
    EXPECT_NE(b.blocksList[2]->FindChild("first"), nullptr);
    EXPECT_NE(b.blocksList[7]->FindChild("second"), nullptr);
    auto* star = b.blocksList[5]->FindChild("Star");
    ASSERT_NE(star, nullptr);
    EXPECT_NEAR(star->localPosition().y, 0.02f, 1e-6f);
    EXPECT_NEAR(b.blocksList[7]->FindChild("second")->position().y, b.blocksList[7]->position().y + 0.15f, 1e-5f);
}

TEST_F(BoardBuildTest, BlockLabelShowsItsNumber) {
    auto& b = *AddLevel({.size = 3, .blanks = {8}}).FindChild("Board")->GetComponent<PuzzleTiles>();
    // The tile's template is used when the grid is built, so the change needs the rebuild on the
    // next line. Tile 3 then shows 4.
    b.tiles[3]._objRef = engine::Ref<engine::SceneObject>(labelledTemplate);
    b.CreatePuzzleGrid();
    auto* label = b.blocksList[3]->GetComponentInChildren<engine::TextMesh>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "4");
}

TEST_F(BoardBuildTest, ScatterFollowsTheOrderFromTheSolvedPositions) {
    // Entry i is the cell where block i starts: block 0 goes to cell 8 and block 1 to cell 0. The
    // blank has no block to place, so its entry is -1.
    auto& b = *AddLevel({.size = 3, .blanks = {8}, .randomOrder = {8, 0, 1, 2, 3, 4, 5, 6, -1}})
                   .FindChild("Board")
                   ->GetComponent<PuzzleTiles>();
    // Finds the cell where block i stands, allowing a distance of 0.0001, or gives -1 if it stands
    // on none.
    auto cellOf = [&](int i) {
        for (std::size_t c = 0; c < b.posList.size(); ++c)
            if ((b.posList[c] - b.blocksList[static_cast<std::size_t>(i)]->localPosition()).SqrLength() < 1e-8f)
                return static_cast<int>(c);
        return -1;
    };
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cellOf(i), i == 0 ? 8 : i - 1) << i;
    // Scattering again starts from the solved positions, not from where blocks stand.
    b.CreatePuzzleGrid();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cellOf(i), i == 0 ? 8 : i - 1) << i;
}

TEST_F(BoardBuildTest, IdentityOrderOrNoScatterLeavesTheSolvedLayout) {
    // The identity order scatters nothing; with scattering off, even a shuffled order is unused.
    for (bool randomize : {true, false}) {
        BoardSpec shape{.size = 3, .blanks = {8}, .needRandomize = randomize};
        // The second order would move blocks 0, 1 and 2, so a board that ignored needRandomize
        // would fail the comparison below.
        shape.randomOrder = randomize ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} : std::vector<int>{1, 2, 0, 3, 4, 5, 6, 7, -1};
        auto& b = *AddLevel(shape).FindChild("Board")->GetComponent<PuzzleTiles>();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(b.blocksList[static_cast<std::size_t>(i)]->localPosition(), b.posList[static_cast<std::size_t>(i)]);
    }
}

}  // namespace
