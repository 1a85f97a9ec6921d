#pragma once

#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/SaveManager.h"
#include "core/services/ServicesManager.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"

namespace game {

/// A run with the run-long managers and no game scene.
class CoreTest : public EngineTest {
protected:
    static SaveManager& Saves() { return *SaveManager::Instance(); }
    static AudioManager& Sound() { return *AudioManager::Instance(); }

    /// Starts the managers as the menu does, and lets the sign-in and the cloud answer.
    static void Launch() {
        Build("SaveManager: {}");
        Build("ServicesManager: {}");
        Saves().Initiate();
        Step(kAnswerFrames);
    }

    static void Relaunch() {
        Frame::Shutdown();
        Launch();
    }

    /// Saving is possible only beside a utility manager.
    static UtilityManager& EnterGame() { return Build("UtilityManager: {}").Require<UtilityManager>(); }

    static constexpr int kAnswerFrames = 6;
};

}  // namespace game
