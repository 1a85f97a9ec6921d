#include "content/endings/LevelEndAnimationObject.h"

#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/environment/EnvironmentManager.h"
#include "core/platform/PlatformManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/PostProfile.h"
#include "engine/tween/Tween.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"

namespace game {

namespace {

constexpr const char* kGooSound = "event:/Algemeen/Goo Mid DEF";
constexpr float kBlendTime = 1;
constexpr float kStainAtFirst = 0.6f;
constexpr float kStainHalfClosed = 0.85f;
constexpr float kStainCreepTime = 3.5f;

std::shared_ptr<PostProfile> CopyOf(const std::shared_ptr<PostProfile>& profile) {
    return profile ? profile->Copy() : std::make_shared<PostProfile>();
}

}  // namespace

REGISTER_COMPONENT(LevelEndAnimationObject);

void LevelEndAnimationObject::Describe(Type<LevelEndAnimationObject>& type) {
    using Self = LevelEndAnimationObject;
    type.Base<Component>()
        .Method("SetFadeToLevelEndingEnvironment", &Self::SetFadeToLevelEndingEnvironment)
        .Method("UpdateEnvironmentTransition", &Self::UpdateEnvironmentTransition)
        .Method("StartGooSound", &Self::StartGooSound)
        .Method("StopGooSound", &Self::StopGooSound);
}

void LevelEndAnimationObject::OnDisable() {
    Tween::Cancel(Object());
    RemoveExtraBehaviour();
}

void LevelEndAnimationObject::SetFadeToLevelEndingEnvironment() {
    RemoveExtraBehaviour();
    targetEnvironment = DataManager::Instance()->GetEnvironmentObject(EnvironmentType::LevelEnding);
    originalBehaviour = EnvironmentManager::Instance()->PostProcessingBehaviour;
    extraBehaviour = &originalBehaviour->Object().Add<PostProcessing>();
    originalBehaviour->profile = CopyOf(originalBehaviour->profile);
    extraBehaviour->profile = CopyOf(targetEnvironment->EnvironmentProfile);
    prevBG = UtilityManager::Instance()->worldCamera->backgroundColor;
    vignetteOpacity = originalBehaviour->profile->vignette.opacity;

    UpdateEnvironmentTransition(0);
    Tween::Value(Object(), 0.0f, 1.0f, kBlendTime, Bind(this, &LevelEndAnimationObject::UpdateEnvironmentTransition))
        .OnComplete(Bind(this, &LevelEndAnimationObject::FinishBlend));
    SpreadStain(kStainAtFirst, kStainHalfClosed, kStainCreepTime);
}

void LevelEndAnimationObject::UpdateEnvironmentTransition(float f) {
    if (!extraBehaviour) return;
    originalBehaviour->profile->colorLookup.contribution = 1 - f;
    originalBehaviour->profile->vignette.opacity = (1 - f) * vignetteOpacity;
    extraBehaviour->profile->colorLookup.contribution = f;
    UtilityManager::Instance()->worldCamera->backgroundColor = Lerp(prevBG, targetEnvironment->backgroundColor, f);
}

void LevelEndAnimationObject::FinishBlend() {
    if (extraBehaviour) originalBehaviour->profile = extraBehaviour->profile;
    RemoveExtraBehaviour();
}

void LevelEndAnimationObject::RemoveExtraBehaviour() {
    if (const auto extra = std::exchange(extraBehaviour, {})) extra->Destroy();
}

void LevelEndAnimationObject::StartGooSound() {
    AudioManager::Instance()->StartLoopingSFX(kGooSound);
}

void LevelEndAnimationObject::StopGooSound() {
    AudioManager::Instance()->StopLoopingSFX(kGooSound);
}

void LevelEndAnimationObject::CloseStain(float seconds) {
    SpreadStain(kStainHalfClosed, 1, seconds);
}

void LevelEndAnimationObject::SpreadStain(float from, float to, float seconds) {
    Tween::Value(Object(), from, to, seconds,
                 [](float value) { UIManager::Instance()->StainVignette->SetCurrent(value); });
}

void LevelEndAnimationObject::HideCloseUps() {
    const Ref<Layout> layout = UIManager::Instance()->currentLayout;
    if (PlatformManager::IsPortrait() || !layout) return;
    for (const auto& container : layout->containers) container->Hide(/*permanent=*/false);
}

}  // namespace game
