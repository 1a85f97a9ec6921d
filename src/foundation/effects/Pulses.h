#pragma once

#include "foundation/Prelude.h"

namespace game {

class Fader;

/// Grows its object again and again like a ripple, and can fade it as it grows.
class PulseAnimation : public Component {
public:
    static void Describe(Type<PulseAnimation>& type);
    void OnStart() override;
    void Update() override;

    float tOffset = 0;
    /// May be none.
    Ref<Fader> fader;
    Vec3 maxScale{0};
    /// It holds its largest size for the rest of the pulse.
    float timeUntillEnd = 0;
    float timeForOnePulse = 0;
    /// Stays visible for longer.
    bool extraOpacity = false;

private:
    float t = 0;
    Vec3 defaultScale{1};
};

/// Swells an object and lets it sink back, beat after beat.
class HeartBeatAnimation : public Component {
public:
    static void Describe(Type<HeartBeatAnimation>& type);
    void OnStart() override;
    void Update() override;

    /// Its own object unless set.
    Ref<SceneObject> objectToTransform;
    float tOffset = 0;
    Vec3 maxScale{0};
    float tToReachMax = 0;
    float timeForOnePulse = 0;

private:
    float t = 0;
    Vec3 defaultScale{1};
};

}  // namespace game
