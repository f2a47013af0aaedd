/*
 * Loads real levels at several screen shapes and projects world points through the main camera, to
 * check that the board and the road are in view and that the camera is not pulled back without
 * need. The screen size is set before the level is loaded, and two frames run before the camera is
 * read.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/layout.h"
#include "platform/render/camera.h"
#include "puzzle/puzzle_tiles.h"
#include "scenes/played_scene.h"

namespace {

struct Shape {
    int width, height;
};

class BoardFramingTest : public testing_support::PlayedSceneTest {
protected:
    // Both edges count as on screen: at a width of 360, x = 0 and x = 360 pass.
    static void ExpectOnScreen(engine::Vec3 p, Shape shape, const std::string& what) {
        EXPECT_GE(p.x, 0) << what;
        EXPECT_LE(p.x, static_cast<float>(shape.width)) << what;
        EXPECT_GE(p.y, 0) << what;
        EXPECT_LE(p.y, static_cast<float>(shape.height)) << what;
    }

    // Every block's whole cell and every point of the car's road lie on the screen.
    void ExpectWholeBoardOnScreen(int level, Shape shape) {
        engine.screen() = {shape.width, shape.height};
        Load(level);
        device.RunFrames(2);
        const engine::Camera& camera = *engine::Camera::Main();
        // A block's position is the centre of its cell, so half the tile spacing each way along x
        // and z reaches the four corners.
        const float half = content::layout::kTileSpace / 2;
        ASSERT_NE(PuzzleTiles::Instance.get(), nullptr);
        const std::string where = "level " + std::to_string(level) + " at " + std::to_string(shape.width) + "x" +
                                  std::to_string(shape.height) + ": ";
        for (const auto& block : PuzzleTiles::Instance->blocksList) {
            // Blank cells are null entries in the list and have nothing to project.
            if (!block) continue;
            for (engine::Vec3 corner : {engine::Vec3{-half, 0, -half}, engine::Vec3{half, 0, half},
                                        engine::Vec3{-half, 0, half}, engine::Vec3{half, 0, -half}})
                ExpectOnScreen(camera.WorldToScreenPoint(block->position() + corner), shape, where + block->name());
        }
        const engine::SceneObject* road = engine.Find("Waypoints");
        ASSERT_NE(road, nullptr);
        for (std::size_t i = 0; i < road->childCount(); ++i)
            ExpectOnScreen(camera.WorldToScreenPoint(road->child(i).position()), shape, where + "road point " + std::to_string(i));
    }
};

TEST_F(BoardFramingTest, TheLargestBoardFitsTheNarrowestPhones) {
    // The shapes range from 9:16 to the taller 390x844, where the width leaves the least room for
    // the board.
    for (Shape shape : {Shape{540, 960}, Shape{360, 640}, Shape{390, 844}, Shape{412, 915}})
        for (int level : {1, 100}) ExpectWholeBoardOnScreen(level, shape);
}

// A board that fits stays as near as it was made to be seen.
TEST_F(BoardFramingTest, ASmallBoardOnAWideScreenKeepsTheAuthoredDistance) {
    engine.screen() = {1080, 1920};
    Load(1);
    device.RunFrames(2);
    const engine::SceneObject& eye = engine::Camera::Main()->object();
    // Height 10.5 and z -6.3 are the authored camera position; a fit that moved the camera back
    // for every screen would miss them.
    EXPECT_NEAR(eye.position().y, 10.5f, 0.05f);
    EXPECT_NEAR(eye.position().z, -6.3f, 0.05f);
}

}  // namespace
