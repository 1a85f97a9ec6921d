/*
 * Starts the closing cutscene of three areas and ends it under the stain. StartCutscene has an
 * extra step for the hospital and the apartments; CloseVignette closes the stain in 1.9 seconds
 * and clears the cutscene flag after 5, which leaves 3.1 seconds of full cover.
 */
#include "content/endings/AreaEndings.h"

#include "core/platform/PlatformManager.h"
#include "engine/tween/Tween.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/TileRotation.h"

namespace game {

namespace {

constexpr float kCloseTime = 1.9f;
constexpr float kReleaseDelay = 5;

}  // namespace

REGISTER_COMPONENT(SuburbsEndingAnimationObject);
REGISTER_COMPONENT(HospitalEndingAnimationObject);
REGISTER_COMPONENT(AppartmentEndingAnimationObject);

void AreaEndingAnimationObject::Describe(Type<AreaEndingAnimationObject>& type) {
    // Registered once for all three endings: StartCutscene is virtual, so a call through this
    // pointer reaches the override.
    type.Base<LevelEndAnimationObject>()
        .Method("StartCutscene", &AreaEndingAnimationObject::StartCutscene)
        .Method("CloseVignette", &AreaEndingAnimationObject::CloseVignette);
}

void AreaEndingAnimationObject::StartCutscene() {
    UIManager::Instance()->StartCutscene();
    UIManager::Instance()->HideCloseUps(/*permanent=*/false);
}

void AreaEndingAnimationObject::CloseVignette() {
    CloseStain(kCloseTime);
    // Captures nothing and looks the manager up when it runs, so it does not need this object.
    Tween::DelayedCall(kReleaseDelay, [] { UIManager::Instance()->cutsceneIsPlaying = false; });
}

void HospitalEndingAnimationObject::StartCutscene() {
    AreaEndingAnimationObject::StartCutscene();
    if (PlatformManager::IsPortrait()) UIManager::Instance()->PortraitZoomMenu->Close(/*useTween=*/true);
}

void AppartmentEndingAnimationObject::StartCutscene() {
    InteractionManager::Instance()->mover->rotator->TurnToSnap(0, /*completeBeforeEnd=*/true);
    AreaEndingAnimationObject::StartCutscene();
}

}  // namespace game
