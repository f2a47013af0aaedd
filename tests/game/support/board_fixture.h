#pragma once
// A small game scene for scenario tests: a top-down camera, the game controller with its two
// borders, the swipe controller with a star template, and level objects whose boards are built
// from a description with plain block templates (a collider and a block behaviour each).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "puzzle/puzzle_tiles.h"

namespace testing_support {

struct BoardSpec {
    int size = 3;
    std::vector<int> blanks{8};
    // Empty: the identity (no scatter).
    std::vector<int> randomOrder;
    std::vector<std::vector<int>> alternates;  // per cell
    std::vector<int> stars;
    std::vector<int> decorations;
    bool needRandomize = true;
};

class BoardFixture : public ::testing::Test {
protected:
    BoardFixture();
    ~BoardFixture() override;

    // Adds a level object built from `shape`; call before Start().
    engine::SceneObject& AddLevel(const BoardSpec& shape);
    // Runs the first frame, which starts the controller and the level.
    void Start();
    // Presses on the block of solved cell `cell` and drags by `drag` screen pixels.
    void Swipe(int cell, engine::Vec2 drag);
    // Frames until the current slide has ended.
    void FinishSlide();
    // Cell the block of solved cell `cell` stands on now, -1 when it stands between cells.
    int CellOf(int cell) const;
    engine::Vec2 ScreenPointOfBlock(int cell) const;

    PuzzleTiles& board() const { return *PuzzleTiles::Instance; }
    engine::SceneObject& block(int cell) const { return *board().blocksList.at(static_cast<std::size_t>(cell)); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    BaseGame::GameManager* manager = nullptr;
    engine::SceneObject* templates = nullptr;
    engine::SceneObject* blockTemplate = nullptr;
    engine::SceneObject* labelledTemplate = nullptr;
    engine::SceneObject* decorationTemplate = nullptr;
    std::vector<engine::SceneObject*> levels;
};

}  // namespace testing_support
