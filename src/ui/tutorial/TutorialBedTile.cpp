/*
 * Plays a waking scene when an act screen is due: a stain clears from the view while the
 * environment blends over to the house, and the act card follows after a delay.
 * ReadyBetweenArrival sets up the stain and ReadyAfterArrival starts the scene. TriggerAction
 * leads to StartTutorial, directly or once the tile's monologue closes. SkipTutorial turns off
 * both arrival steps, and without an act screen the arrival is the plain one of ActStartTile.
 */
#include "ui/tutorial/TutorialBedTile.h"

#include "core/UtilityManager.h"
#include "core/environment/EnvironmentManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr float kWakingTime = 4;
constexpr float kPortraitCardDelay = 3;
constexpr float kLandscapeCardDelay = 4;

}  // namespace

REGISTER_COMPONENT(TutorialBedTile);

void TutorialBedTile::Describe(Type<TutorialBedTile>& type) {
    type.Base<ActStartTile>()
        .Field("StainInterpolation", &TutorialBedTile::StainInterpolation)
        .Method("StartTutorial", &TutorialBedTile::StartTutorial);
}

void TutorialBedTile::ReadyBetweenArrival() {
    if (UtilityManager::Instance()->SkipTutorial) return;
    ActStartTile::ReadyBetweenArrival();
    if (!ShouldShowActScreen()) return;
    const auto hub = UIManager::Instance();
    // Full stain already here, so that it is in place before ReadyAfterArrival starts to clear it.
    hub->StainVignette->SetCurrent(1);
    hub->invisibleCutsceneIsPlaying = true;
}

void TutorialBedTile::ReadyAfterArrival() {
    if (UtilityManager::Instance()->SkipTutorial) return;
    if (!ShouldShowActScreen()) return ActStartTile::ReadyAfterArrival();

    SetFadeFromLevelEndingEnvironment();
    const auto stain = UIManager::Instance()->StainVignette;
    stain->SetCurrent(1);
    stain->Spread(Object(), 1, 0, kWakingTime).Ease(StainInterpolation);
    // In portrait the card comes after 3 seconds, one before the waking ends; in landscape it
    // comes after 4, as the waking ends.
    Delay(PlatformManager::IsPortrait() ? kPortraitCardDelay : kLandscapeCardDelay, [this] {
        // The player may have been sent elsewhere from the pause menu meanwhile.
        if (UtilityManager::Instance()->GetCurrentTile() != this) return;
        UIManager::Instance()->invisibleCutsceneIsPlaying = true;
        ActStartTile::ReadyAfterArrival();
    });
}

void TutorialBedTile::SetFadeFromLevelEndingEnvironment() {
    look.Begin();
    // Sets the full blend at once instead of leaving it to the tween's first step.
    UpdateEnvironmentTransition(1);
    Tween::Value(Object(), 1.0f, 0.0f, kWakingTime, Bind(this, &TutorialBedTile::UpdateEnvironmentTransition))
        .OnComplete(Bind(this, &TutorialBedTile::EndEnvironmentTransition));
}

void TutorialBedTile::UpdateEnvironmentTransition(float f) {
    look.SetBlend(f);
}

void TutorialBedTile::EndEnvironmentTransition() {
    look.End();
    // The blend is down to 0 by now, so the house can take over without an animation.
    EnvironmentManager::Instance()->Change(EnvironmentType::House, /*animated=*/false);
}

void TutorialBedTile::TriggerAction() {
    ActStartTile::TriggerAction();
    // A tile with an action does not show its monologue by itself, and the tutorial waits for it to close.
    if (HasTileMonologue()) {
        HandleTileMonologue();
    } else {
        StartTutorial();
    }
}

void TutorialBedTile::OnTileMonologueClose() {
    StartTutorial();
}

void TutorialBedTile::StartTutorial() {
    // The flag in the save keeps a tutorial that has already started from starting again,
    // whichever way this is reached.
    if (UtilityManager::Instance()->previewmode || HouseSave().hasTutorialStarted) return;
    TutorialManager::Instance()->StartTutorial();
}

}  // namespace game
