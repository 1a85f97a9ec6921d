/*
 * Runs a globe on which two chosen stars are judged as a pair. Taps push or release GlobeButtons,
 * which enter themselves in the two slots here and call back with the verdict once a star line has
 * faded in. A right pair is saved, turns the globe back and reveals the key; a wrong one makes its
 * buttons flicker and let go. IsTweening holds off drags and taps during the intro, the flicker
 * and the turn back.
 */
#include "minigames/globe/Globe.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "foundation/helpers/Lists.h"
#include "minigames/globe/GlobeButton.h"
#include "minigames/shared/Rewards.h"

namespace game {

namespace {

constexpr float kTurnBackDelay = 2.5f;
constexpr float kTurnBackTime = 2.5f;
constexpr float kCloseButtonDelay = 3;
constexpr const char* kRevealTrigger = "RevealReward";

}  // namespace

REGISTER_COMPONENT(Globe);

void Globe::Describe(Type<Globe>& type) {
    type.Base<NarratedMinigame>()
        .Field("GlobeToRotate", &Globe::GlobeToRotate, Check::Required)
        .Field("GlobeCollider", &Globe::GlobeCollider, Check::Required)
        .Field("Key", &Globe::Key, Check::Required)
        .Field("IlluminationParticle", &Globe::IlluminationParticle, Check::Required)
        .Field("rotation", &Globe::rotation)
        .Field("placement", &Globe::placement)
        .Field("IntroTextRef", &Globe::IntroTextRef, Check::TextKey)
        .Field("KeyInventorySlotId", &Globe::KeyInventorySlotId)
        .Field("KeyTextRef", &Globe::KeyTextRef, Check::TextKey)
        .Field("GlobeZoomId", &Globe::GlobeZoomId)
        .Field("WrongAnswerAudio", &Globe::WrongAnswerAudio, Check::AudioEvent);
}

void Globe::OnStart() {
    _animator = &Object().Require<Animator>();
    // The starting angle is read before the player can turn the globe, because the turn after
    // solving goes back to it.
    _destRot = GlobeToRotate->LocalEuler().z;
    btns = GlobeToRotate->GetAllInChildren<GlobeButton>(Inactive::Include);
    placement.ApplyTo(*frontCamera);

    // A puzzle solved earlier goes straight to its end state, without the turn, the particles or
    // the reward sound.
    if (HasSolvedPuzzle()) {
        IsSolved = true;
        GlobeCollider->SetEnabled(false);
        _animator->SetTrigger(kRevealTrigger);
        for (const auto& button : btns) {
            if (button->IsCorrect) button->ShowAsSolved();
        }
    }
    if (HasTakenKey()) Key->SetActive(false);
}

void Globe::Update() {
    // While IsTweening is set the rotation is not updated at all, so neither a drag nor a tap gets
    // through.
    if (!IsTweening && rotation.Update(*GlobeToRotate, aspectRatio) == Gesture::Tap) OnTap();
}

void Globe::OnTap() {
    const Ref<SceneObject> hit = PickUnderPointer(*frontCamera);
    if (hit == Key) {
        GrabKey();
        SetHasTakenKey(true);
    } else if (const auto button = TappableButton(hit)) {
        button->IsPushed ? button->Unpush() : button->Push();
    }
}

CursorType Globe::GetCursorType() {
    const Ref<SceneObject> hit = PickUnderPointer(*frontCamera);
    return hit == Key || TappableButton(hit) ? CursorType::Inspect : CursorType::Default;
}

Ref<GlobeButton> Globe::TappableButton(Ref<SceneObject> object) const {
    // Once two stars are chosen no star answers, not even to be released, until the pair has been
    // judged. The cursor uses the same test and so shows no star as tappable meanwhile.
    return object && !IsSolved && !IsPairSelected() ? object->Get<GlobeButton>() : nullptr;
}

bool Globe::HasSolvedPuzzle() const {
    return HouseSave().solvedGlobePuzzle;
}

void Globe::SetHasSolvedPuzzle(bool solved) {
    HouseSave().solvedGlobePuzzle = solved;
}

bool Globe::HasTakenKey() const {
    return HouseSave().grabbedGlobeKey;
}

void Globe::SetHasTakenKey(bool taken) {
    HouseSave().grabbedGlobeKey = taken;
}

void Globe::DetectCheating() {
    // Passes on whether both the telescope and the poster have been seen, not just one of them.
    Rewards::CheckClues(HouseSave().hasUsedTelescope && HouseSave().hasSeenConstalationPoster);
}

bool Globe::IsButtonInList(Ref<GlobeButton> button) const {
    return Contains(_selectedButtons, button);
}

void Globe::AddToPressedButtonList(Ref<GlobeButton> button) {
    // An empty Ref marks a free slot. Since a release empties its own slot, the first free one is
    // searched for instead of taken from the count.
    const auto slot = std::ranges::find(_selectedButtons, Ref<GlobeButton>());
    if (slot == _selectedButtons.end()) return Log::Error("There should never be over 2 globe buttons selected!");
    *slot = button;
    ++_buttonsSelected;
    // The second star takes the close button away until the verdict has played out;
    // ReshowCloseButton brings it back.
    if (IsPairSelected()) SetCloseButtonShown(false);
}

void Globe::RemoveFromPressedButtonList(Ref<GlobeButton> button) {
    const auto slot = std::ranges::find(_selectedButtons, button);
    if (slot == _selectedButtons.end()) {
        return Log::Error("RemoveFromButtonList: {} has not been found between all known buttons.",
                          button->Object().Name());
    }
    *slot = {};
    // The count must change together with the slots, because IsPairSelected reads the count alone.
    --_buttonsSelected;
}

bool Globe::IsAnswerCorrect() const {
    // The order of pressing does not matter, and an empty slot makes the answer wrong.
    return std::ranges::all_of(_selectedButtons, [](const auto& button) { return button && button->IsCorrect; });
}

void Globe::OnAnswerFalse() {
    AudioManager::Instance()->PlayOneshot(WrongAnswerAudio);
    // The loop copies each Ref on purpose. WrongAnswerfeedback releases the button and so empties
    // the slot being visited, which would empty a reference to it in the middle of the call.
    for (const Ref<GlobeButton> button : _selectedButtons) {
        if (button) button->WrongAnswerfeedback();
    }
}

void Globe::OnAnswerCorrect() {
    IsSolved = true;
    GlobeCollider->SetEnabled(false);
    GlobeRotationTweenStart();
    // Saved at once, so the puzzle stays solved even if the turn that has just started is never
    // seen to its end.
    SetHasSolvedPuzzle(true);
    DetectCheating();
}

void Globe::GlobeRotationTweenStart() {
    IsTweening = true;
    rotation.Stop();
    IlluminationParticle->Play();
    // The turn starts after 2.5 seconds and takes another 2.5, so the hatch is revealed about 5
    // seconds after the answer and the close button follows about 3 seconds later.
    Tween::RotateLocalZ(GlobeToRotate, _destRot, kTurnBackTime)
        .Delay(kTurnBackDelay)
        .Ease(Ease::InOutQuad)
        .OnComplete(Bind(this, &Globe::GlobeRotationTweenEnd));
    AudioManager::Instance()->PlayRewardSound();
}

void Globe::GlobeRotationTweenEnd() {
    IlluminationParticle->Stop();
    _animator->SetTrigger(kRevealTrigger);
    // Taps work again from here, so the key can be taken before the close button is back.
    IsTweening = false;
    Delay(kCloseButtonDelay, Bind(this, &Globe::ReshowCloseButton));
}

void Globe::ReshowCloseButton() {
    // A quick player has left by now.
    if (IsActiveAndEnabled() && !isOpeningOrClosing) SetCloseButtonShown(true);
}

// The caller records the key as taken after this returns, so that the virtual SetHasTakenKey
// decides where it is stored.
void Globe::GrabKey() {
    Rewards::GiveItem(*Key, KeyInventorySlotId, KeyTextRef);
    IsTweening = false;
    Rewards::MarkSolved(GlobeZoomId);
    Close();
}

}  // namespace game
