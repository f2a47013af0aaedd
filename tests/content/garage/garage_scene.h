#pragma once
// The garage scene on the headless device at the reference screen size, driven by clicks on
// its widgets, with a bare "Menu" to leave to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/upgrade_handler.h"
#include "platform/device/headless/headless_device.h"

namespace testing_support {

class GarageSceneTest : public ::testing::Test {
protected:
    GarageSceneTest();

    // An empty store and an empty wallet, as on a first start.
    void FreshSave();
    // Opens the garage on saved level progress `progress` and lets its page settle.
    void Open(int progress = 1);
    void Click(const std::string& path);
    // Clicks the thumbnail of vehicle `vehicle`.
    void Show(int vehicle) { Click("Vehicles/Vehicle " + std::to_string(vehicle)); }
    bool Shown(const std::string& path) const;
    engine::SceneObject& Find(const std::string& path) const;
    BaseGame::UpgradeHandler& garage() const { return *BaseGame::UpgradeHandler::Instance; }
    // The displays on show, by vehicle number.
    std::vector<int> DisplaysShown() const;
    static std::vector<bool> Saved();
    static void Save(const std::vector<bool>& unlocked);

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
};

}  // namespace testing_support
