/*
 * Plays the statue cutscene by itself in one coroutine: darken, show the set, open the iris, wait
 * for the clip, shut the iris and uncover. `ResetCutscene` gives the hidden resting state at
 * creation and at both ends of a run. `AnimationEndCallback` sets the flag that the coroutine
 * waits on. Overlay, iris and animator may each be unset, and their steps are then skipped while
 * the timing stays the same.
 */
#include "content/hospital/OrganTubeCutscenes.h"

#include <stdexcept>

#include "content/hospital/LooneyTunesFader.h"
#include "content/hospital/Shown.h"
#include "core/platform/PlatformManager.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/overlays/Fader.h"

namespace game {

namespace {

const int kPlayTrigger = Animator::Name("Play").hash;

}  // namespace

REGISTER_COMPONENT(OrganTubeCutscenes);

void OrganTubeCutscenes::Cutscene::Describe(Type<Cutscene>& type) {
    type.Field("object", &Cutscene::object).Field("animator", &Cutscene::animator);
}

// `lastCutscene` is not registered, as `Play` fills it at every start.
void OrganTubeCutscenes::Describe(Type<OrganTubeCutscenes>& type) {
    using Self = OrganTubeCutscenes;
    type.Base<Component>()
        .Field("launchTube", &Self::launchTube)
        .Field("overlay", &Self::overlay)
        .Field("looneyTunes", &Self::looneyTunes)
        .Field("camera", &Self::camera)
        .Field("sharedEnvironment", &Self::sharedEnvironment)
        .Field("breakStatueCutscene", &Self::breakStatueCutscene)
        .Field("delayBeforeStart", &Self::delayBeforeStart)
        .Method("Play", &Self::Play)
        .Method("AnimationEndCallback", &Self::AnimationEndCallback)
        .Method("ResetCutscene", &Self::ResetCutscene);
}

OrganTubeCutscenes::Cutscene& OrganTubeCutscenes::GetCutscene(CutsceneType type) {
    if (type == CutsceneType::BREAK_STATUE) return breakStatueCutscene;
    throw std::out_of_range("type");
}

void OrganTubeCutscenes::ResetCutscene() {
    if (overlay) overlay->SetCurrent(0);
    // A flag left set by an earlier clip would end the next run's wait at once.
    receivedEndAnimationTrigger = false;
    SetShown(sharedEnvironment, false);
    SetShown(breakStatueCutscene.object, false);
    SetShown(camera, false);
}

void OrganTubeCutscenes::Play() {
    // Copies the two references; the routine works from this copy from start to end.
    lastCutscene = breakStatueCutscene;
    _routine.Stop();
    _routine = StartRoutine(PlayRoutine());
}

Routine OrganTubeCutscenes::PlayRoutine() {
    const auto setOverlay = [this](float value) {
        if (overlay) overlay->SetCurrent(value);
    };
    const auto setIris = [this](float value) {
        if (looneyTunes) looneyTunes->SetCurrent(value);
    };
    // Cancelled before the reset, or a tween from a stopped run would overwrite the cleared
    // overlay.
    Tween::Cancel(Object());
    ResetCutscene();
    co_await WaitSeconds(delayBeforeStart);

    SetShown(camera, true);
    Tween::Value(Object(), overlay ? overlay->Current() : 0.f, 1.f, 0.5f, setOverlay).Ease(Ease::InQuad);
    // This wait and the later fixed ones repeat the length of the tween just started and do not
    // watch it, so the two numbers must change together.
    co_await WaitSeconds(0.5f);

    SetShown(lastCutscene.object, true);
    SetShown(sharedEnvironment, true);
    // The clip starts while the iris is still shut, so its first second runs during the opening.
    if (lastCutscene.animator) lastCutscene.animator->SetTrigger(kPlayTrigger);
    // The iris shuts before the overlay clears, with no wait in between, so the set is never seen
    // without a cover.
    setIris(1);
    setOverlay(0);
    Tween::Value(Object(), 1.f, 0.f, 1, setIris).Ease(Ease::InCubic);
    co_await WaitSeconds(1);

    // The clip has to call `AnimationEndCallback` to end this wait. If it did so while the iris
    // was opening, the flag is already set and the routine goes straight on.
    co_await WaitUntil([this] { return receivedEndAnimationTrigger; });

    Tween::Value(Object(), looneyTunes ? looneyTunes->Current() : 0.f, 1.f, 1, setIris).Ease(Ease::OutCubic);
    co_await WaitSeconds(1);

    SetShown(lastCutscene.object, false);
    SetShown(sharedEnvironment, false);
    // The iris is shut at this point, so the menu can vanish without a tween.
    if (PlatformManager::IsPortrait() && UIManager::Instance()->PortraitZoomMenu) {
        UIManager::Instance()->PortraitZoomMenu->Close(/*useTween=*/false);
    }
    setIris(0);
    // The overlay takes over from the iris in the same step and then fades from 1 to 0.
    setOverlay(1);
    Tween::Value(Object(), 1.f, 0.f, 1, setOverlay).Ease(Ease::OutQuad);
    co_await WaitSeconds(1);

    ResetCutscene();
}

}  // namespace game
