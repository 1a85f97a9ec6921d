#pragma once

#include "items/Item.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// The chained fridge, which shakes until it has been opened.
class KitchenFridge : public Item {
public:
    static void Describe(Type<KitchenFridge>& type);

    void OnEnable() override;
    void StartShaking();

    /// Takes the booleans "Shaking" and "AnimationCompleted".
    Ref<Animator> fridgeShake;
    /// How long it keeps still on the first visit.
    float FridgeShakeDelay = 4;

private:
    Routine ShakeOnceNoticed();
};

/// The sounds that the fridge's clips call for.
class FridgeAnimationEvents : public Component {
public:
    static void Describe(Type<FridgeAnimationEvents>& type);

    /// The player may walk off in the middle of a shake.
    void OnDisable() override { StopShakeNoise(); }

    void PlayChainsDropAudio();
    void PlayDoorSwingAudio();
    void PlayStormAudio();
    void StartShakeNoise();
    void StopShakeNoise();

    std::string ChainDropSFX = "event:/House/House_FF_Kitchen_/ChainDrop";
    std::string DoorSwingSFX = "event:/House/House_FF_Kitchen_/DoorFridgeSwingsOpen";
    std::string StormSFX = "event:/House/House_FF_Kitchen_/StormFridge";
    std::string ShakeNoiseSFX = "event:/Update010320/Fridge Rattle";
};

}  // namespace game
