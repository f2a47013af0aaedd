/*
 * Puts the recorder in front of an in-memory store and checks which values it keeps as the
 * starting save: those read before the run wrote to them.
 */
#include "platform/replay/save_read_recorder.h"

#include <gtest/gtest.h>

#include "platform/store/memory_prefs.h"

namespace {

TEST(SaveReadRecorder, KeepsTheValuesTheRunFoundBeforeItWroteThem) {
    auto store = std::make_unique<engine::MemoryPrefs>();
    store->SetInt("coins", 500);
    store->SetString("record", "AQE=");
    store->SetInt("level", 4);
    engine::SaveReadRecorder front(std::move(store));

    EXPECT_EQ(front.GetInt("coins"), 500);
    front.SetInt("coins", 600);
    EXPECT_EQ(front.GetInt("coins"), 600) << "writes reach the store behind";
    front.SetInt("level", 5);  // written before it was read: its old value never mattered
    EXPECT_EQ(front.GetInt("level"), 5);
    EXPECT_FALSE(front.HasKey("absent"));
    EXPECT_EQ(front.GetString("record"), "AQE=");

    // Coins keeps 500 although 600 was written and read later. Level was written first and absent
    // was never found, so neither is listed.
    const std::vector<std::pair<std::string, engine::PrefValue>> expected = {
        {"coins", engine::PrefValue{std::int32_t{500}}}, {"record", engine::PrefValue{std::string("AQE=")}}};
    EXPECT_EQ(front.startingSave(), expected);
}

}  // namespace
