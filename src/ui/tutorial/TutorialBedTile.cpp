#include "ui/tutorial/TutorialBedTile.h"

#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/environment/EnvironmentManager.h"
#include "core/environment/EnvironmentObject.h"
#include "core/platform/PlatformManager.h"
#include "core/save/SaveManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/PostProfile.h"
#include "engine/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr float kWakingTime = 4;
constexpr float kPortraitCardDelay = 3;
constexpr float kLandscapeCardDelay = 4;

std::shared_ptr<PostProfile> CopyOf(const std::shared_ptr<PostProfile>& profile) {
    return profile ? profile->Copy() : std::make_shared<PostProfile>();
}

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
    hub->StainVignette->SetCurrent(1);
    hub->invisibleCutsceneIsPlaying = true;
}

void TutorialBedTile::ReadyAfterArrival() {
    if (UtilityManager::Instance()->SkipTutorial) return;
    if (!ShouldShowActScreen()) return ActStartTile::ReadyAfterArrival();

    SetFadeFromLevelEndingEnvironment();
    const auto stain = UIManager::Instance()->StainVignette;
    stain->SetCurrent(1);
    Tween::Value(Object(), 1.0f, 0.0f, kWakingTime, Bind(stain.Get(), &BathroomDoorStainFader::SetCurrent))
        .Ease(StainInterpolation);
    Delay(PlatformManager::IsPortrait() ? kPortraitCardDelay : kLandscapeCardDelay, [this] {
        // The player may have been sent elsewhere from the pause menu meanwhile.
        if (UtilityManager::Instance()->GetCurrentTile() != this) return;
        UIManager::Instance()->invisibleCutsceneIsPlaying = true;
        ActStartTile::ReadyAfterArrival();
    });
}

void TutorialBedTile::SetFadeFromLevelEndingEnvironment() {
    const auto environment = EnvironmentManager::Instance();
    const auto targetEnvironment = DataManager::Instance()->GetEnvironmentObject(EnvironmentType::LevelEnding);
    originalBehaviour = environment->PostProcessingBehaviour;
    extraBehaviour = &originalBehaviour->Object().Add<PostProcessing>();
    originalBehaviour->profile = CopyOf(originalBehaviour->profile);
    extraBehaviour->profile = CopyOf(targetEnvironment->EnvironmentProfile);
    endingBackground = targetEnvironment->backgroundColor;
    prevBG = environment->cam->backgroundColor;

    UpdateEnvironmentTransition(1);
    Tween::Value(Object(), 1.0f, 0.0f, kWakingTime, Bind(this, &TutorialBedTile::UpdateEnvironmentTransition))
        .OnComplete(Bind(this, &TutorialBedTile::EndEnvironmentTransition));
}

void TutorialBedTile::UpdateEnvironmentTransition(float f) {
    originalBehaviour->profile->colorLookup.contribution = 1 - f;
    extraBehaviour->profile->colorLookup.contribution = f;
    EnvironmentManager::Instance()->cam->backgroundColor = Lerp(prevBG, endingBackground, f);
}

void TutorialBedTile::EndEnvironmentTransition() {
    extraBehaviour->Destroy();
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
    if (UtilityManager::Instance()->previewmode || SaveManager::Instance()->currentSaveData->house.hasTutorialStarted)
        return;
    TutorialManager::Instance()->StartTutorial();
}

}  // namespace game
