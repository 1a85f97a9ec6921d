#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Jitters its object around the place where it stood. Shakes never add up, and they rest while the game is paused.
class ScreenShake : public Component {
public:
    static void Describe(Type<ScreenShake>& type);

    /// Goes on until it is stopped.
    void StartShaking(float intensity, float delay);
    /// With easing it swells until half time and dies away again.
    void ShakeForSeconds(float intensity, float time, bool isEasing);
    void StopShaking();

private:
    void BeginShake();
    void Jitter(float intensity);
    Routine ShakeEndlessly(float intensity, float delay);
    Routine ShakeFor(float intensity, float time, bool isEasing);

    Vec3 _originalPosition{0};
    bool _isShaking = false;
};

}  // namespace game
