#pragma once

#include "foundation/relays/AnimationObject.h"
#include "items/ItemTypes.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// The bath's tap, whose clip runs the water. A hot tap steams only once the boiler burns again.
class BathTubAnimationObject : public AnimationObject {
public:
    static void Describe(Type<BathTubAnimationObject>& type);

    void OnDisable() override;

    void StartSteam();
    void StopSteam();

    Ref<ParticleSystem> SteamParticles;
    Ref<Item> BoilerItem;
    Condition BoilerCompletedState = Condition::FOLLOWUP;
    bool IsHot = false;
};

}  // namespace game
