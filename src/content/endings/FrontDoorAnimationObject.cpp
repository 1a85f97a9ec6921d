/*
 * Takes the front door through a push that only rattles it and a break that opens it. PushDoor and
 * BreakOpenDoor set triggers, and the clips report back through AnimationEnd, which goes on to
 * GoToPortal only after a break. Two flags carry the state between these calls.
 */
#include "content/endings/FrontDoorAnimationObject.h"

#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "items/Item.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr int kFacingTheDoor = 1;
constexpr float kDoorStainTime = 3;

}  // namespace

REGISTER_COMPONENT(FrontDoorAnimationObject);

void FrontDoorAnimationObject::Describe(Type<FrontDoorAnimationObject>& type) {
    using Self = FrontDoorAnimationObject;
    type.Base<LevelEndAnimationObject>()
        .Field("FrontDoor", &Self::FrontDoor, Check::Required)
        .Field("PortalState", &Self::PortalState)
        .Field("AudioPaths", &Self::AudioPaths, Check::AudioEvent)
        .Method("PushDoor", &Self::PushDoor)
        .Method("BreakOpenDoor", &Self::BreakOpenDoor)
        .Method("AnimationEnd", &Self::AnimationEnd)
        .Method("GoToPortal", &Self::GoToPortal)
        .Method("PlaySFX", &Self::PlaySFX)
        .Method("StartLoopingSFX", &Self::StartLoopingSFX)
        .Method("StopLoopingSFX", &Self::StopLoopingSFX);
}

void FrontDoorAnimationObject::OnStart() {
    // The animator has to sit on this same object; PushDoor and BreakOpenDoor rely on it.
    _animator = &Object().Require<Animator>();
}

void FrontDoorAnimationObject::OnDisable() {
    LevelEndAnimationObject::OnDisable();
    // A push that the player walks away from never reports its end.
    _isAnimating = false;
}

void FrontDoorAnimationObject::PushDoor() {
    // While a rattle is running, or once the break has begun, a push sends no trigger.
    if (!_isAnimating && !_isBreakingOpen) _animator->SetTrigger("TryOpen");
    _isAnimating = true;
}

void FrontDoorAnimationObject::BreakOpenDoor() {
    // Marks the door as animating until AnimationEnd takes the mark off by the same id.
    UtilityManager::Instance()->MarkAnimationAsActive(FrontDoor->itemId);
    // The turn leaves the cutscene running, because GoToPortal stops it after the clip.
    InteractionManager::Instance()->HandlePreferedOrientation(kFacingTheDoor, {}, kTurnTimePerSide,
                                                              /*stopCutsceneAfter=*/false);
    _animator->SetTrigger("BreakOpen");
    _isBreakingOpen = true;
    UIManager::Instance()->HideCloseUps(/*permanent=*/false);
}

void FrontDoorAnimationObject::AnimationEnd() {
    _isAnimating = false;
    if (!_isBreakingOpen) return;
    GoToPortal();
    // Comes after GoToPortal, so the mark still covers the state change and the interaction.
    UtilityManager::Instance()->MarkAnimationAsInactive(FrontDoor->itemId);
}

void FrontDoorAnimationObject::GoToPortal() {
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
    // Set before Interact, so that the interaction finds the door in PortalState.
    FrontDoor->SetState(PortalState);
    InteractionManager::Instance()->Interact(FrontDoor);
    CloseStain(kDoorStainTime);
}

void FrontDoorAnimationObject::PlaySFX(int index) {
    // `at` throws for an index outside the list: with three paths, 0 to 2 are valid.
    AudioManager::Instance()->PlayOneshot(AudioPaths.at(index));
}

void FrontDoorAnimationObject::StartLoopingSFX(int index) {
    AudioManager::Instance()->StartLoopingSFX(AudioPaths.at(index));
}

void FrontDoorAnimationObject::StopLoopingSFX(int index) {
    // Needs the index that StartLoopingSFX was given, since the path names the loop.
    AudioManager::Instance()->StopLoopingSFX(AudioPaths.at(index));
}

}  // namespace game
