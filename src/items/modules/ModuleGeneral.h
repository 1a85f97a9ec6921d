#pragma once

#include "items/modules/Modules.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// Stage directions: holds the player, closes close-ups, turns the tile, runs particles and calls bound methods.
class ModuleGeneral : public TriggerTimeModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::General;
    static void Describe(Type<ModuleGeneral>& type);

    void Trigger() override;
    void StopCutscene();

    bool startCutscene = true;
    bool stopCutscene = false;
    bool stopAutomatically = false;
    float stopAfterSeconds = 3;
    bool hideZoomMenu = false;
    /// Closes the listed close-ups for good. An item's id stands for all its close-ups.
    bool hideContainers = false;
    std::vector<int> containerIdsToHide;
    bool TurnTile = false;
    int DirectionToTurnTo = 0;
    std::vector<Ref<ParticleSystem>> ParticlesToPlay;
    std::vector<Ref<ParticleSystem>> ParticlesToStop;
    SceneEvent triggeredEvent;
};

}  // namespace game
