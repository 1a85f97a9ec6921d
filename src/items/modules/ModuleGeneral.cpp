/*
 * Carries out a set of optional stage directions in a fixed order: cutscene, close-ups, tile turn,
 * particles, and finally the bound event. Each part has its own flag or list, so one trigger can
 * combine several. Nothing waits for the part before it; a delayed cutscene stop runs on its own
 * timer.
 */
#include "items/modules/ModuleGeneral.h"

#include "core/platform/PlatformManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "items/Item.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/modules/ModuleZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"

namespace game {

namespace {

void RemoveCloseUp(int moduleId) {
    const auto ui = UIManager::Instance();
    // Portrait keeps its close-ups as bubbles in a zoom menu; otherwise they are containers of the
    // current layout, and a missing one is logged and skipped.
    if (PlatformManager::IsPortrait()) return ui->PortraitZoomMenu->RemoveZoomBubble(moduleId);
    const auto container = ui->currentLayout ? ui->currentLayout->GetContainer(moduleId) : nullptr;
    if (!container) return Log::Warning("The current layout has no container for close-up {}", moduleId);
    container->Hide(/*permanent=*/true);
}

void RemoveCloseUps(int itemOrModuleId) {
    // An id that belongs to no loaded item is taken as the moduleId of a single close-up.
    const auto owner = WorldsManager::Instance()->GetItemById(itemOrModuleId);
    if (!owner) return RemoveCloseUp(itemOrModuleId);
    for (const auto& zoom : owner->allModules.zoomModules) RemoveCloseUp(zoom->moduleId);
}

}  // namespace

REGISTER_COMPONENT(ModuleGeneral);

void ModuleGeneral::Describe(Type<ModuleGeneral>& type) {
    type.Base<TriggerTimeModule>()
        .Field("startCutscene", &ModuleGeneral::startCutscene)
        .Field("stopCutscene", &ModuleGeneral::stopCutscene)
        .Field("stopAutomatically", &ModuleGeneral::stopAutomatically)
        .Field("stopAfterSeconds", &ModuleGeneral::stopAfterSeconds)
        .Field("hideZoomMenu", &ModuleGeneral::hideZoomMenu)
        .Field("hideContainers", &ModuleGeneral::hideContainers)
        .Field("containerIdsToHide", &ModuleGeneral::containerIdsToHide)
        .Field("TurnTile", &ModuleGeneral::TurnTile)
        .Field("DirectionToTurnTo", &ModuleGeneral::DirectionToTurnTo)
        .Field("ParticlesToPlay", &ModuleGeneral::ParticlesToPlay)
        .Field("ParticlesToStop", &ModuleGeneral::ParticlesToStop)
        .Field("triggeredEvent", &ModuleGeneral::triggeredEvent)
        .Method("StopCutscene", &ModuleGeneral::StopCutscene);
}

void ModuleGeneral::Trigger() {
    if (!IsValid()) return;
    const auto ui = UIManager::Instance();
    // Starting wins over stopping, and startCutscene is true by default. A module meant to stop a
    // cutscene must therefore set it to false.
    if (startCutscene) {
        ui->StartCutscene();
        // Trigger goes on at once; the delay concerns the end of the cutscene alone.
        if (stopAutomatically) Tween::DelayedCall(stopAfterSeconds, Bind(this, &ModuleGeneral::StopCutscene));
    } else if (stopCutscene) {
        StopCutscene();
    }
    if (hideZoomMenu && PlatformManager::IsPortrait()) ui->CloseAllOverlays();
    if (hideContainers) std::ranges::for_each(containerIdsToHide, RemoveCloseUps);
    if (TurnTile) {
        // The turn is also told to stop the cutscene afterwards, which includes one started above.
        InteractionManager::Instance()->HandlePreferedOrientation(DirectionToTurnTo, {}, kTurnTimePerSide,
                                                                  /*stopCutsceneAfter=*/true);
    }
    for (const auto& particles : ParticlesToPlay) particles->Play();
    for (const auto& particles : ParticlesToStop) particles->Stop();
    // Raised last, so bound methods run after the calls above have been made.
    triggeredEvent.Raise();
}

// Serves the stopCutscene flag and the delayed call, and is registered by name in Describe.
void ModuleGeneral::StopCutscene() {
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
}

}  // namespace game
