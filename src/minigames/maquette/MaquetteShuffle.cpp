/*
 * Runs the sign puzzle from its opening view to the solved state. On start the model and the
 * camera glide to the sign together; after that, each step of a wheel by the player calls the
 * combination check, which compares the wheels with their right numbers. A match is written to the
 * apartments save before the closing begins, and once that is complete the current tile is told to
 * update its preview.
 */
#include "minigames/maquette/MaquetteShuffle.h"

#include "content/apartments/MaquetteTile.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "minigames/maquette/MaquetteSignNumber.h"
#include "minigames/shared/PuzzleCamera.h"
#include "minigames/shared/Rewards.h"

namespace game {

namespace {

constexpr float kCursorReach = 200;

}  // namespace

REGISTER_COMPONENT(MaquetteShuffle);

void MaquetteShuffle::Describe(Type<MaquetteShuffle>& type) {
    type.Base<FadeInMinigame>()
        .Field("Manipulator", &MaquetteShuffle::Manipulator, Check::Required)
        .Field("MinigameCamera", &MaquetteShuffle::MinigameCamera, Check::Required)
        .Field("PositionOnSignRaise", &MaquetteShuffle::PositionOnSignRaise)
        .Field("RotationOnSignRaise", &MaquetteShuffle::RotationOnSignRaise)
        .Field("CameraSizeOnSign", &MaquetteShuffle::CameraSizeOnSign)
        .Field("NumberPads", &MaquetteShuffle::NumberPads, Check::Required)
        .Field("placement", &MaquetteShuffle::placement);
}

void MaquetteShuffle::OnStart() {
    // The zoom takes the camera's present size as its start, so the placement has to be applied
    // first.
    placement.ApplyTo(*MinigameCamera);
    StartTweenToSign(kRaiseTime, kRaiseDelay);
}

// Rotation, position and zoom are three separate tweens; they share time, delay and easing so that
// they read as one movement. With the 2 and 1 from OnStart it ends after about 3 s.
void MaquetteShuffle::StartTweenToSign(float time, float delay) {
    Tween::RotateLocal(Manipulator, RotationOnSignRaise, time).Delay(delay).Ease(Ease::InOutQuad);
    Tween::MoveLocal(Manipulator, PositionOnSignRaise, time).Delay(delay).Ease(Ease::InOutQuad);
    Camera& camera = *MinigameCamera;
    Tween::Value(MinigameCamera->Object(), camera.orthographicSize, CameraSizeOnSign, time,
                 [&camera](float size) { camera.orthographicSize = size; })
        .Delay(delay)
        .Ease(Ease::InOutQuad);
}

void MaquetteShuffle::CheckSignCombination() {
    SaveDataApartments& save = ApartmentsSave();
    // Once open, the sign is done with: later turns of a wheel must not reward or close it again.
    if (save.SolvedSignCode) return;
    for (const auto& pad : NumberPads) {
        if (pad->CurrentNumber() != pad->CorrectNumber) return;
    }
    // Must be set before Close, since CloseComplete reads it to tell a solved puzzle from one that
    // was just left.
    save.SolvedSignCode = true;
    AudioManager::Instance()->PlayRewardSound();
    Rewards::CheckClues(save.HasOpenedDoorKnob && save.HasSeenCableOnBed && save.HasTornPainting);
    Close();
}

void MaquetteShuffle::CloseComplete() {
    FadeInMinigame::CloseComplete();
    if (!ApartmentsSave().SolvedSignCode) return;
    // The tile that shows the model in the world takes it from here.
    if (const auto tile = UtilityManager::Instance()->GetCurrentTile().As<MaquetteTile>())
        tile->UpdateMaquettePreview();
}

CursorType MaquetteShuffle::GetCursorType() {
    const Ref<SceneObject> hit = PickUnderPointer(*MinigameCamera, kCursorReach);
    return hit && hit->Get<MaquetteSignNumber>() ? CursorType::Inspect : CursorType::Default;
}

}  // namespace game
