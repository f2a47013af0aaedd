/*
 * Plays a level to its end: one slide solves the board, the car drives its path, picks up a star
 * and opens a gate. SetUp() places road, trigger and car along one row, and the tests then start
 * the level and follow the result through flags, references and log lines. The car's lights and
 * smoke stay off until the board is solved.
 */
#include <gtest/gtest.h>

#include "economy/upgrade_handler.h"
#include "platform/anim/animator.h"
#include "platform/anim/light.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/collider.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "support/board_fixture.h"

namespace {

using testing_support::BoardFixture;

// A 3 x 3 board whose last block is one slide from solved; the car drives along row 2 from the
// left, over the star on cell 7, through a gate trigger beyond the right edge.
class DriveTest : public BoardFixture {
protected:
    void SetUp() override {
        // Block 7 starts on cell 8, so one slide to the left solves the board. The star on block 7
        // lies on the road once that is done, and the one on block 1 stays two rows away.
        auto& level = AddLevel({.size = 3, .blanks = {8}, .randomOrder = {0, 1, 2, 3, 4, 5, 6, 8, -1}, .stars = {1, 7}});
        // The test reads just the "Open" flag, so one idle state is enough and no transition is
        // needed.
        auto open = std::make_shared<engine::AnimatorController>();
        open->parameters.push_back({"Open", engine::AnimatorParameterType::Bool, 0});
        open->layers.push_back({"Base", "Idle", {{"Idle", 1, true, 1, {}}}, {}});
        gate = &engine.CreateObject("Gate", &level);
        gate->AddComponent<engine::Animator>().controller = open;
        auto& trigger = engine.CreateObject("CarTrigger", &level);
        // The right column is at x = 2.2 and the bottom row at z = -2.2, so this stands one cell
        // past the right edge on the car's line.
        trigger.SetLocalPosition({3.3f, 0.4f, -2.2f});
        auto& box = trigger.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.3f, 1, 1};

        auto& waypoints = engine.CreateObject("Waypoints", &level);
        // Five points, one cell apart, from the left column to two cells past the right edge.
        // Their order as children gives the path.
        for (float x : {0.0f, 1.1f, 2.2f, 3.3f, 4.4f})
            engine.CreateObject("p", &waypoints).SetLocalPosition({x, 0, -2.2f});
        auto& carObject = engine.CreateObject("Car", &level);
        // One cell left of the board, in line with the road.
        carObject.SetLocalPosition({-1.1f, 0, -2.2f});
        car = &carObject.AddComponent<DriveCarOnComplete>();
        auto& carBox = carObject.AddComponent<engine::BoxCollider>();
        carBox.isTrigger = true;
        carBox.center = {0, 0.3f, 0};
        // The box moves with the car, and its overlap with the stars and the gate trigger is what
        // sets them off, so it must reach them in height and depth.
        carBox.size = {0.45f, 0.5f, 0.8f};
        car->pathParent = engine::Ref<engine::SceneObject>(&waypoints);
        car->pointLight = engine::Ref<engine::Light>(&engine.CreateObject("Light", &carObject).AddComponent<engine::Light>());
        car->smoke = engine::Ref<engine::ParticleSystem>(
            &engine.CreateObject("Smoke", &carObject).AddComponent<engine::ParticleSystem>());
        for (int i = 0; i < 4; ++i) car->carSkins.emplace_back(&engine.CreateObject("Skin", &carObject));
    }
    engine::SceneObject* gate = nullptr;
    DriveCarOnComplete* car = nullptr;
};

TEST_F(DriveTest, CarWaitsDarkShowingTheSelectedVehicle) {
    // Chosen before Start(), since the skins are read right after it. It is an index from 0, so
    // the third skin is shown.
    BaseGame::UpgradeHandler::selectedCar = 2;
    Start();
    for (std::size_t i = 0; i < car->carSkins.size(); ++i) EXPECT_EQ(car->carSkins[i]->activeSelf(), i == 2) << i;
    EXPECT_FALSE(car->pointLight->enabled());
    EXPECT_FALSE(car->smoke->isEmitting());
    // One path entry for each of the five waypoint children.
    EXPECT_EQ(car->path.size(), 5u);
}

TEST_F(DriveTest, SolvedSlideDrivesFiveSecondsCollectingTheRoadStarAndOpeningTheGate) {
    Start();
    // Input opens one second after the start, and a swipe before that would be lost.
    device.RunSeconds(1.05f);
    engine.log().StartCapture();
    Swipe(7, {-100, 0});
    // The solved slide closes the input again at once, so wait for the check itself.
    ASSERT_TRUE(device.RunUntil([&] { return engine.log().Contains("SUCCESS"); }, 30));
    EXPECT_TRUE(car->pointLight->enabled());
    EXPECT_TRUE(car->smoke->isEmitting());
    // Both references are taken before the car moves. A collected star is destroyed, which empties
    // its reference, while the star off the road must keep its own.
    engine::Ref<engine::SceneObject> roadStar(block(7).FindChild("Star"));
    engine::Ref<engine::SceneObject> offRoadStar(block(1).FindChild("Star"));
    ASSERT_TRUE(roadStar);

    // 4.9 seconds fall just short of the five-second drive, and the 0.15 further down passes it.
    // By now the star and the gate lie behind the car, but completion must not be logged yet.
    device.RunSeconds(4.9f);
    EXPECT_FALSE(engine.log().Contains("COMPLETE.............."));
    EXPECT_FALSE(roadStar);
    EXPECT_TRUE(offRoadStar);
    EXPECT_TRUE(gate->GetComponent<engine::Animator>()->GetBool("Open"));
    device.RunSeconds(0.15f);
    EXPECT_TRUE(engine.log().Contains("COMPLETE.............."));
    // The car rests on the last waypoint.
    EXPECT_NEAR(car->object().localPosition().x, 4.4f, 1e-3f);
}

}  // namespace
