#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// The lighter's wheel in the viewer: every click strikes sparks.
class LighterLayout : public InputBehaviour {
public:
    static void Describe(Type<LighterLayout>& type);

    void HandleClick() override;

    Ref<ParticleSystem> SparkParticles;
    std::string AudioEvent;
};

}  // namespace game
