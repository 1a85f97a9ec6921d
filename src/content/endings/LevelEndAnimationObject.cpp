/*
 * Blends the picture into the ending's look while the stain spreads, and plays the goo loop on
 * request. The look blends from 0 to 1 in one second and is then adopted; the stain creeps on its
 * own from 0.6 to 0.85 in 3.5 seconds, and CloseStain takes it on to 1.
 */
#include "content/endings/LevelEndAnimationObject.h"

#include "core/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"

namespace game {

namespace {

constexpr const char* kGooSound = "event:/Algemeen/Goo Mid DEF";
constexpr float kBlendTime = 1;
constexpr float kStainAtFirst = 0.6f;
constexpr float kStainHalfClosed = 0.85f;
constexpr float kStainCreepTime = 3.5f;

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
    // Cancelled before the look ends, so that no blend step touches it afterwards.
    Tween::Cancel(Object());
    look.End();
}

void LevelEndAnimationObject::SetFadeToLevelEndingEnvironment() {
    look.Begin();
    // Applies the start of the blend at once, without waiting for the tween's first step.
    UpdateEnvironmentTransition(0);
    Tween::Value(Object(), 0.0f, 1.0f, kBlendTime, Bind(this, &LevelEndAnimationObject::UpdateEnvironmentTransition))
        .OnComplete(WhileAlive([this] { look.Adopt(); }));
    UIManager::Instance()->StainVignette->Spread(Object(), kStainAtFirst, kStainHalfClosed, kStainCreepTime);
}

void LevelEndAnimationObject::UpdateEnvironmentTransition(float f) {
    look.SetBlend(f);
    look.FadeVignette(f);
}

void LevelEndAnimationObject::StartGooSound() {
    AudioManager::Instance()->StartLoopingSFX(kGooSound);
}

void LevelEndAnimationObject::StopGooSound() {
    AudioManager::Instance()->StopLoopingSFX(kGooSound);
}

void LevelEndAnimationObject::CloseStain(float seconds) {
    // Starts at 0.85, where the creep ends. Called before the creep is over, it makes the stain
    // jump forward to that value.
    UIManager::Instance()->StainVignette->Spread(Object(), kStainHalfClosed, 1, seconds);
}

}  // namespace game
