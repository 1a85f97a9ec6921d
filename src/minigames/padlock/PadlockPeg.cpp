/*
 * Turns a peg by quarter turns and keeps its orientation in the save. A click goes through
 * `StartTurn`, which settles the new orientation at once, to the `Turn` routine, which only
 * animates it and then asks the padlock to check itself. `isTurning` spans the whole animation and
 * holds off further clicks.
 */
#include "minigames/padlock/PadlockPeg.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "minigames/padlock/LinePadlock.h"

namespace game {

namespace {

constexpr const char* kClickSound = "event:/House/House_FF_hallway_3C/Lock Clicks";
constexpr float kSunkBelow = 0.01f;
constexpr float kRiseTime = 0.05f;

}  // namespace

REGISTER_COMPONENT(PadlockPeg);

void PadlockPeg::Describe(Type<PadlockPeg>& type) {
    type.Base<InputBehaviour>()
        .Field("ID", &PadlockPeg::ID)
        .Field("padlock", &PadlockPeg::padlock, Check::Required)
        .Field("canBeReversed", &PadlockPeg::canBeReversed)
        .Field("SelectedPegOffset", &PadlockPeg::SelectedPegOffset)
        .Field("up", &PadlockPeg::up)
        .Field("down", &PadlockPeg::down)
        .Field("right", &PadlockPeg::right)
        .Field("left", &PadlockPeg::left)
        .Field("turnSpeed", &PadlockPeg::turnSpeed);
}

void PadlockPeg::OnEnable() {
    // A turn cut short leaves `isTurning` set, and the peg would then refuse every click. Clearing
    // it here and jumping to the target pose matches what `StartTurn` already saved.
    if (!std::exchange(isTurning, false)) return;
    Object().SetLocalEuler(targetRotation);
    SetRaised(isSelected);
}

void PadlockPeg::HandleClick() {
    if (padlock->IsSolved || isTurning) return;
    isTurning = true;
    StartTurn(1);
}

void PadlockPeg::SetOrientation(int orientation) {
    // The resting place is taken afresh here, so call this while the peg is not raised.
    _origposition = Object().LocalPosition();
    Orientation = orientation;
    targetRotation = Object().LocalEuler();
    targetRotation.x = static_cast<float>(orientation) * kQuarterTurn;
    Object().SetLocalEuler(targetRotation);
}

void PadlockPeg::StartTurn(int direction) {
    // Adding `kOrientations` keeps the remainder from going negative: from 0, a step of -1 gives
    // (0 - 1 + 4) % 4 = 3.
    Orientation = (Orientation + direction + kOrientations) % kOrientations;
    // Saved before the animation, so closing the viewer in mid-turn does not lose the step. `ID`
    // must be a place in the list, which its default of -1 is not.
    HouseSave().fridgePadlock.at(ID) = Orientation;
    AudioManager::Instance()->PlayOneshot(kClickSound);
    currentRotation = targetRotation;
    // Not wrapped at 360, unlike `Orientation`. From 270 the target is 360, so the peg goes on a
    // quarter turn; a target of 0 would spin it back through three.
    targetRotation.x += static_cast<float>(direction) * kQuarterTurn;
    StartRoutine(Turn());
}

Routine PadlockPeg::Turn() {
    if (Object().LocalPosition().x < kSunkBelow) {
        SetRaised(true);
        co_await WaitSeconds(kRiseTime);
    }
    for (float t = 0; t < 1;) {
        // `turnSpeed` is the length of the turn in seconds, so a higher value is slower.
        t += Time::Delta() / turnSpeed;
        Object().SetLocalEuler(Lerp(currentRotation, targetRotation, t));
        co_await NextFrame();
    }
    // A selected peg stays out; the others sink back.
    SetRaised(isSelected);
    isTurning = false;
    padlock->CheckUnlocked();
}

void PadlockPeg::Select() {
    isSelected = true;
    SetRaised(true);
}

void PadlockPeg::Deselect() {
    isSelected = false;
    SetRaised(false);
}

void PadlockPeg::SetRaised(bool raised) {
    // Measured from the resting place, so raising a peg twice does not push it out further.
    Object().SetLocalPosition(_origposition + Vec3(raised ? SelectedPegOffset : 0, 0, 0));
}

}  // namespace game
