#pragma once

#include "engine/scene/Frame.h"
#include "engine/storage/Files.h"
#include "ui/InterfaceTest.h"

namespace game {

/// Starts with the files of a game in the first room, holding the eyepiece, and with nothing running.
class SurvivalTest : public InterfaceTest {
protected:
    static constexpr const char* kIndex = "SaveFiles.dat";
    static constexpr const char* kSlot = "SaveData0.dat";
    static constexpr const char* kPreferences = "preferences.json";
    static constexpr int kEyepiece = 25109;

    void SetUp() override {
        Put(kIndex, R"({"lastFileIndex": 0, "fileData": [{"fileName": "SaveData0", "location": "Room"}]})");
        Put(kSlot, R"({"isStarted": true, "location": {"world": "HouseNew-1-room"},
                       "inventory": {"ids": [25109], "itemsToZoom": [-1]}, "house": {"hasTutorialStarted": true}})");
    }

    void Put(const std::string& file, const std::string& text) { ASSERT_TRUE(Files::Write(DataDir() / file, text)); }
    std::string Contents(const std::string& file) const { return Files::Read(DataDir() / file).value_or(""); }

    /// From launch to the first tile: by Continue where the menu offers it, else as a new game.
    static void Launch() {
        Scenes::Load(0);
        ASSERT_TRUE(StepUntil([] { return Shows("MainPage"); }));
        StepSeconds(1);
        for (const char* button : {Shows("Continue") ? "Continue" : "NewGame", "StartAgain", "Begin"}) {
            if (Shows(button)) Click(button);
        }
        ASSERT_TRUE(StepUntil([] {
            return UtilityManager::RegisteredInstance() &&
                   !PossibleInteractionManager::Check(RuleCondition::IS_LOADING_SCREEN_SHOWN);
        }));
        StepSeconds(1);
    }
};

}  // namespace game
