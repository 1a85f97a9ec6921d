#pragma once

#include "foundation/Prelude.h"

namespace game {

enum class Platform { STANDALONE, MOBILE_PORTRAIT, MOBILE_LANDSCAPE };

/// Decides once per run, from the shape of the screen, whether the game is laid out for portrait or landscape.
class PlatformManager : public Component, public SceneSingleton<PlatformManager> {
public:
    static void Describe(Type<PlatformManager>& type);
    void OnCreate() override;

    /// These two also answer while there is no manager.
    static Platform Current();
    static bool IsPortrait() { return Current() == Platform::MOBILE_PORTRAIT; }
    static float AspectRatio() { return Screen::Aspect(); }

    Platform UsedPlatform = Platform::STANDALONE;
};

}  // namespace game
