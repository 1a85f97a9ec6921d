#pragma once

#include "engine/render/ParticleSystem.h"
#include "foundation/Prelude.h"

namespace game {

/// Steady snow, with gusts of trails that come and go. Without `snow` it does nothing.
class SnowStorm : public Component {
public:
    static void Describe(Type<SnowStorm>& type);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    /// Between two gusts, and of one.
    float waitTime = 0;
    float playTime = 0;
    float emissionFade = 0;
    Ref<ParticleSystem> snow;
    Ref<ParticleSystem> trails;
    float snowEmission = 0;
    float trailEmission = 0;

private:
    Routine WeatherCycle();
};

}  // namespace game
