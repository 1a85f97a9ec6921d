#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// A machine of the basement that runs while the light is on: its clip starts on "mainTrigger".
class LightsOnMachineAnimation : public Component {
public:
    static void Describe(Type<LightsOnMachineAnimation>& type);

    void OnCreate() override;
    void OnEnable() override { Play(); }
    void Play();

private:
    Ref<Animator> _animator;
};

}  // namespace game
