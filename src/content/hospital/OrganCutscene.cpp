/*
 * Runs one miniature cutscene as a single coroutine: cover the screen, set up the model behind the
 * cover, open the iris, glide in, play the clip, then close and uncover again. Subclasses choose
 * the model's props in `InitializeCutsceneTile` and the animator trigger in `PlayAnimation`, while
 * the manager lends the camera, iris, overlay and zoom handling. The clip reports back through
 * `AnimationEndCallback`, which sets a flag that the coroutine polls. The caller's callback runs
 * after the clip, so both hooks still see the save as it was before the shot.
 */
#include "content/hospital/OrganCutscene.h"

#include "content/hospital/LooneyTunesFader.h"
#include "content/hospital/OrganCutsceneManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/overlays/FaderBase.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

// In seconds. With the default delay of 1, a run takes 1 + 0.5 + 1 + 3 + 1 + 1 = 7.5 s plus the
// clip; the iris time counts twice, for opening and shutting.
constexpr float kCoverTime = 0.5f;
constexpr float kIrisTime = 1;
constexpr float kGlideTime = 3;
constexpr float kUncoverTime = 1;

}  // namespace

REGISTER_COMPONENT(OrganCutscene);

const int OrganCutscene::PlayTrigger = Animator::Name("Play").hash;

void OrganCutscene::Describe(Type<OrganCutscene>& type) {
    using Self = OrganCutscene;
    type.Base<Component>()
        .Field("CutsceneManager", &Self::CutsceneManager, Check::Required)
        .Field("CutsceneAnimator", &Self::CutsceneAnimator, Check::Required)
        .Field("CameraRotation", &Self::CameraRotation)
        .Field("CameraStartPostion", &Self::CameraStartPostion)
        .Field("CameraEndPosition", &Self::CameraEndPosition)
        .Field("TileStartScale", &Self::TileStartScale)
        .Field("TileEndScale", &Self::TileEndScale)
        .Field("DelayBeforeStart", &Self::DelayBeforeStart)
        .Method("AnimationEndCallback", &Self::AnimationEndCallback)
        .Method("ResetCutscene", &Self::ResetCutscene);
}

void OrganCutscene::OnCreate() {
    // The model has to be the first child: `PlayRoutine` uses `_cutsceneTile` without a check.
    const auto& children = Object().Children();
    if (!children.empty()) _cutsceneTile = children.front();
    ResetCutscene();
}

void OrganCutscene::Play(Action callback) {
    // Two runs at once would both drive the same overlay, iris and camera.
    _routine.Stop();
    _routine = StartRoutine(PlayRoutine(std::move(callback)));
}

void OrganCutscene::AnimationEndCallback() {
    receivedEndAnimationTrigger = true;
}

// Serves creation as well as both ends of a run, so it must work when nothing has played yet.
// Clearing the flag keeps the end of an earlier clip from cutting the next one's wait short.
void OrganCutscene::ResetCutscene() {
    if (CutsceneManager) {
        CutsceneManager->ResetOverlay();
        if (CutsceneManager->CameraPostPross) CutsceneManager->CameraPostPross->SetEnabled(false);
        if (CutsceneManager->LooneyTunes) CutsceneManager->LooneyTunes->Object().SetActive(false);
    }
    receivedEndAnimationTrigger = false;
    if (_cutsceneTile) _cutsceneTile->SetActive(false);
}

void OrganCutscene::PlayAnimation() {
    CutsceneAnimator->SetTrigger(PlayTrigger);
}

void OrganCutscene::FireByCapsule(const char* filled, const char* empty) {
    CutsceneAnimator->SetTrigger(HospitalSave().currentCapsuleFilled ? filled : empty);
}

Routine OrganCutscene::PlayRoutine(Action callback) {
    OrganCutsceneManager& manager = *CutsceneManager;
    SceneObject& camera = manager.CutsceneCamera->Object();
    LooneyTunesFader& iris = *manager.LooneyTunes;
    FaderBase& overlay = manager.Overlay();
    const auto setOverlay = [&overlay](float value) { overlay.SetCurrent(value); };
    const auto setIris = [&iris](float value) { iris.SetCurrent(value); };

    UIManager::Instance()->cutsceneIsPlaying = true;
    manager.FitCameraToScreen();
    camera.SetActive(true);
    // The overlay and iris tweens belong to this object. One left over from a stopped run would go
    // on writing its values after the reset.
    Tween::Cancel(Object());
    ResetCutscene();
    manager.HideActiveZooms();
    co_await WaitSeconds(DelayBeforeStart);

    manager.ShowOverlay();
    Tween::Value(Object(), overlay.Current(), 1, kCoverTime, setOverlay).Ease(Ease::InQuad);
    co_await WaitSeconds(kCoverTime);

    // The overlay is opaque from here, so the pose, model and props can change unseen. The shut
    // iris (1) then takes over from the overlay with no wait in between, so no frame shows the set
    // uncovered.
    InteractionManager::Instance()->IsExtrernalTileAnimationPlaying = true;
    camera.SetLocalPosition(CameraStartPostion);
    camera.SetLocalEuler(CameraRotation);
    if (manager.CameraPostPross) manager.CameraPostPross->SetEnabled(true);
    _cutsceneTile->SetActive(true);
    _cutsceneTile->SetLocalScale(Vec3(TileStartScale));
    InitializeCutsceneTile();
    iris.Object().SetActive(true);
    overlay.SetCurrent(0);
    iris.SetCurrent(1);
    Tween::Value(Object(), 1.f, 0.f, kIrisTime, setIris).Ease(Ease::InOutCubic);
    co_await WaitSeconds(kIrisTime);

    Tween::MoveLocal(camera, CameraEndPosition, kGlideTime).Ease(Ease::InOutQuad);
    Tween::Scale(*_cutsceneTile, Vec3(TileEndScale), kGlideTime).Ease(Ease::InOutQuad);
    co_await WaitSeconds(kGlideTime);

    PlayAnimation();
    float waited = 0;
    // Polls once a frame. After the time limit the run goes on regardless, because the callback
    // and the release of `cutsceneIsPlaying` still lie ahead.
    while (!receivedEndAnimationTrigger && waited < kClipTimeout) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    if (!receivedEndAnimationTrigger) {
        Log::Warning("OrganCutscene - {} gave no end of its clip in {} s; going on without it.", Object().Name(),
                     kClipTimeout);
    }

    Tween::Value(Object(), iris.Current(), 1, kIrisTime, setIris).Ease(Ease::OutCubic);
    co_await WaitSeconds(kIrisTime);

    // The same handover backwards: the iris is shut, so the model can go, and the overlay is back
    // at 1 before the next wait.
    iris.Object().SetActive(false);
    _cutsceneTile->SetActive(false);
    if (manager.CameraPostPross) manager.CameraPostPross->SetEnabled(false);
    InteractionManager::Instance()->IsExtrernalTileAnimationPlaying = false;
    iris.SetCurrent(0);
    overlay.SetCurrent(1);
    Tween::Value(Object(), 1.f, 0.f, kUncoverTime, setOverlay).Ease(Ease::OutQuad);
    co_await WaitSeconds(kUncoverTime);

    // Must come before `HideOverlay`, which clears the mark that lets `ResetOverlay` touch the
    // interface's overlay.
    ResetCutscene();
    manager.HideOverlay();
    // The result is in the save before the close-ups come back.
    if (callback) callback();
    manager.ShowActiveZooms();
    camera.SetActive(false);
    UIManager::Instance()->cutsceneIsPlaying = false;
}

}  // namespace game
