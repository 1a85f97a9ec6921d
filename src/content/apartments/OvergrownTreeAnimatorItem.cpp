/*
 * Brings the tree's animators to the phase given by the scale-model pieces in the save. OnEnable
 * jumps straight to a phase already reached, while Grow plays the phases still missing, with
 * shake, sound and a cutscene. Both leave _currentPhase at the number of pieces, which is how Grow
 * knows where to start.
 */
#include "content/apartments/OvergrownTreeAnimatorItem.h"

#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "foundation/effects/ScreenShake.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr float kGrowthSoundFade = 1;
constexpr float kGrowthShake = 0.05f;
constexpr float kGrowthSecondsPerPhase = 3;

}  // namespace

REGISTER_COMPONENT(OvergrownTreeAnimatorItem);

void OvergrownTreeAnimatorItem::Describe(Type<OvergrownTreeAnimatorItem>& type) {
    using Self = OvergrownTreeAnimatorItem;
    type.Base<Item>()
        .Field("Animators", &Self::Animators)
        .Field("GrowingAudio", &Self::GrowingAudio, Check::AudioEvent)
        .Field("_animationId", &Self::_animationId)
        .Method("Grow", &Self::Grow);
}

void OvergrownTreeAnimatorItem::OnEnable() {
    Item::OnEnable();
    if (ApartmentsSave().ScaleModelPiecesAdded > 0) ShowCorrectRoots();
}

void OvergrownTreeAnimatorItem::ShowCorrectRoots() {
    const int pieces = ApartmentsSave().ScaleModelPiecesAdded;
    // With 2 pieces this is "AlreadyCompleted2": one trigger for the end result, not one for each
    // phase.
    const std::string trigger = "AlreadyCompleted" + std::to_string(pieces);
    for (const auto& animator : Animators) {
        if (animator) animator->SetTrigger(trigger);
    }
    _currentPhase = pieces;
}

void OvergrownTreeAnimatorItem::Grow() {
    const int pieces = ApartmentsSave().ScaleModelPiecesAdded;
    if (pieces <= 0) return;
    for (const auto& animator : Animators) {
        if (!animator) continue;
        // Sets a trigger for each phase not yet shown: from phase 1 with 3 pieces, these are
        // "Phase2" and "Phase3".
        for (int phase = _currentPhase + 1; phase <= pieces; ++phase)
            animator->SetTrigger("Phase" + std::to_string(phase));
    }
    // The difference has to be taken before _currentPhase is overwritten below, or the wait would
    // be zero.
    StartRoutine(HandleShakeAndCutscene(pieces - _currentPhase));
    _currentPhase = pieces;
}

Routine OvergrownTreeAnimatorItem::HandleShakeAndCutscene(int phases) {
    AudioManager& audio = *AudioManager::Instance();
    UtilityManager& utility = *UtilityManager::Instance();
    if (!GrowingAudio.empty()) audio.StartLoopingSFX(GrowingAudio, kGrowthSoundFade);
    UIManager::Instance()->StartCutscene();
    utility.ScreenShake->StartShaking(kGrowthShake, 0);
    // Three seconds for each phase, so growing by two holds the player for six.
    co_await WaitSeconds(kGrowthSecondsPerPhase * static_cast<float>(phases));

    // From here on, what was started before the wait is ended again; the loop is stopped by the
    // same event name, under the same check.
    if (!GrowingAudio.empty()) audio.StopLoopingSFX(GrowingAudio, kGrowthSoundFade);
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
    utility.ScreenShake->StopShaking();
    utility.MarkAnimationAsInactive(_animationId);
}

}  // namespace game
