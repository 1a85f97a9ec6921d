/*
 * Runs the four-sided block puzzle, from restoring saved sides to handing over the note. Update
 * turns each touch into a press, hold, release or free spin; a press decides whether the hold that
 * follows pulls a peg or turns the block. A peg that ends a step calls IsSideCompleted, which
 * locks and saves a finished side, and the panel's tween then calls CheckAnswer. The fourth locked
 * side solves the puzzle and starts the opening routine, during which _isTweening keeps Update
 * from reading touches.
 */
#include "minigames/toyblock/ToyBlock.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/PuzzleCamera.h"
#include "minigames/shared/Rewards.h"
#include "minigames/toyblock/ToyBlockLine.h"
#include "minigames/toyblock/ToyBlockPeg.h"

namespace game {

namespace {

constexpr float kReferenceFrameRate = 60;
constexpr float kPanelTime = 0.1f;
constexpr float kPanelTravel = 0.0125f;
constexpr float kOpeningTurnTime = 1;
constexpr const char* kTrigger = "mainTrigger";

/// Where each side's panel stands once it is locked: out of its face by a little.
Vec3 LockedPanelPosition(int side) {
    // Indexed by side and scaled by kPanelTravel, so side 1 gives (-0.0125, 0, 0). The result is
    // the panel's whole local position, not an offset from where it stands.
    static constexpr std::array<Vec3, ToyBlock::kSides> kOutwards = {Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(0, 0, 1),
                                                                     Vec3(1, 0, 0)};
    return kOutwards.at(side) * kPanelTravel;
}

}  // namespace

REGISTER_COMPONENT(ToyBlock);

void ToyBlock::Describe(Type<ToyBlock>& type) {
    type.Base<NarratedMinigame>()
        .Field("Pegs", &ToyBlock::Pegs, Check::Required)
        .Field("ToyBlockSides", &ToyBlock::ToyBlockSides, Check::Required)
        .Field("ToyBlockResetButton", &ToyBlock::ToyBlockResetButton, Check::Required)
        .Field("DezuzasHint", &ToyBlock::DezuzasHint, Check::Required)
        .Field("LineContainers", &ToyBlock::LineContainers, Check::Required)
        .Field("ToyBlockTransform", &ToyBlock::ToyBlockTransform, Check::Required)
        .Field("ResetButtonAnimator", &ToyBlock::ResetButtonAnimator, Check::Required)
        .Field("FrameAnimator", &ToyBlock::FrameAnimator, Check::Required)
        .Field("pressA", &ToyBlock::pressA)
        .Field("ToyBlockZoomId", &ToyBlock::ToyBlockZoomId)
        .Field("HintItemId", &ToyBlock::HintItemId)
        .Field("RotationSpeed", &ToyBlock::RotationSpeed)
        .Field("RotationLerp", &ToyBlock::RotationLerp)
        .Field("RotationFrictionRate", &ToyBlock::RotationFrictionRate)
        .Field("MinimumDragDelta", &ToyBlock::MinimumDragDelta)
        .Field("TweenAngle", &ToyBlock::TweenAngle)
        .Field("IntroTextRef", &ToyBlock::IntroTextRef, Check::TextKey)
        .Field("HintTextRef", &ToyBlock::HintTextRef, Check::TextKey)
        .Field("PegMoveSFX", &ToyBlock::PegMoveSFX, Check::AudioEvent)
        .Field("SideMoveSFX", &ToyBlock::SideMoveSFX, Check::AudioEvent)
        .Field("placement", &ToyBlock::placement)
        .Method("StartCompartinentAnimation", &ToyBlock::StartCompartinentAnimation)
        .Method("OnTileMonologueClose", &ToyBlock::OnTileMonologueClose);
}

void ToyBlock::OnEnable() {
    // The opening dies with the puzzle when the player leaves in the middle of it.
    if (_isOpeningCompartment) StartCompartinentAnimation();
}

void ToyBlock::OnStart() {
    placement.ApplyTo(*frontCamera);
    // The lines must be gathered before any side is restored, since the loop below redraws a saved
    // side from this list.
    for (const auto& container : LineContainers) {
        for (const auto& child : container->Children()) _lines.push_back(&child->Require<ToyBlockLine>());
    }
    const SaveDataApartments& save = ApartmentsSave();
    for (int side = 0; side < kSides; ++side) {
        _completedSides.at(side) = false;
        if (!save.CompletedToyBlockSides.at(side)) continue;
        for (const auto& line : _lines) {
            // Only the lines of the figure are drawn again. The save holds just a flag for the
            // side, which is enough because a side locks only when its drawn lines equal its
            // figure.
            if (line->Side == side && line->IsOnInAnswer) line->QuickEnable();
        }
        // No check is asked for here, as the block is judged once, after all sides have been
        // restored.
        LockSide(side, /*checkAnswer=*/false);
    }
    if (save.CompletedToyBlock) {
        _isSolved = true;
        StartCompartinentAnimation();
        DezuzasHint->SetActive(!save.HasTakenToyBlockNote);
    } else {
        // A game that ended between the fourth side and the opening still opens.
        CheckAnswer();
    }
    if (pressA) pressA->SetActive(false);
}

void ToyBlock::OnFaderComplete() {
    // The conditional yields a temporary string in either case; binding it to a const reference
    // keeps it alive until the function returns.
    const std::string& intro = ApartmentsSave().CompletedToyBlock ? std::string() : IntroTextRef;
    RevealWithIntro(intro);
}

void ToyBlock::Update() {
    // A tap while the cover comes down would act on a puzzle that is already leaving.
    if (_isTweening || isOpeningOrClosing) return;
    // Only a drag of at least this speed turns the block or moves a peg.
    switch (_touch.Read(std::numeric_limits<float>::infinity())) {
        case Gesture::Press: OnPress(); break;
        case Gesture::Hold: OnHold(_touch.Delta()); break;
        case Gesture::Tap: OnRelease(); break;
        case Gesture::Idle: Spin(); break;
        case Gesture::Drag:
        case Gesture::DragEnd: break;
    }
}

void ToyBlock::OnPress() {
    // Touching the screen stops a spinning block at once, whatever lies under the pointer.
    _currVelocity = 0;
    const Ref<SceneObject> hit = PickUnderPointer(*frontCamera, std::numeric_limits<float>::infinity());
    if (!hit) return;
    if (hit == ToyBlockResetButton) {
        ResetButtonAnimator->SetTrigger(kTrigger);
        // The button still plays its animation on a solved block, but nothing is reset.
        if (!_isSolved) ResetBlock();
    } else if (hit == DezuzasHint) {
        TakeHint();
    } else {
        // Empty unless the object is a peg on an unlocked side, in which case the hold turns the
        // block instead.
        _selectedPeg = SelectablePeg(hit);
        _pegPull = Vec2(0);
    }
}

void ToyBlock::OnHold(Vec2 delta) {
    _lastDelta = delta;
    const float frameTime = Time::Delta();
    const float travel = glm::length(delta);
    if (!_isDragging && travel >= MinimumDragDelta * frameTime) {
        _isDragging = true;
    } else if (!_selectedPeg) {
        // The factor is RotationLerp scaled to the frame time and capped at 1: 0.8 at 60 frames a
        // second, 1 at 30. With an aspect of 1, a delta of 0.01 at 60 frames turns the block by
        // -0.01 * 650 * 0.8 = -5.2 degrees.
        TurnBy(-delta.x * aspectRatio * RotationSpeed * Clamp01(RotationLerp * kReferenceFrameRate * frameTime));
    }
    if (!_selectedPeg) return;
    // What the finger moves while the peg is stepping does not count towards the next step.
    if (_selectedPeg->IsUpdating) {
        _pegPull = Vec2(0);
        return;
    }
    // Shares of the screen become pixels, so that equal finger travel counts the same across and
    // up. On a 1920 by 1080 screen a step needs 0.04 * 1080 = 43.2 pixels.
    _pegPull += delta * Screen::Size();
    if (glm::length(_pegPull) >= kPegPull * std::min(Screen::Size().x, Screen::Size().y)) {
        _selectedPeg->UpdatePeg(_pegPull);
        // The pull starts again from zero even if the peg had nowhere to go, so each further step
        // needs a full pull of its own.
        _pegPull = Vec2(0);
    }
}

void ToyBlock::OnRelease() {
    if (_selectedPeg) {
        // Letting go of a peg never flings the block.
        _selectedPeg = {};
    } else if (_isDragging) {
        // Left free of frame time: it is a turn per frame at 60 frames a second, which Spin scales
        // to the real frame.
        _currVelocity = _lastDelta.x * aspectRatio * RotationSpeed;
    }
    _isDragging = false;
}

void ToyBlock::Spin() {
    if (_currVelocity == 0) return;
    const float frames = kReferenceFrameRate * Time::Delta();
    TurnBy(-_currVelocity * frames);
    // At 60 frames a second a velocity of 6.5 falls to 5.85, a tenth less, after one frame. The
    // clamp keeps a long frame from carrying it past zero and reversing the spin.
    _currVelocity = Lerp(_currVelocity, 0.0f, Clamp01(RotationFrictionRate * frames));
    // The decay only nears zero, so the last trace is cut off to let the early return above take
    // effect.
    if (Approximately(_currVelocity, 0)) _currVelocity = 0;
}

void ToyBlock::TurnBy(float degrees) {
    if (degrees == 0) return;
    Vec3 angles = ToyBlockTransform->LocalEuler();
    angles.y += degrees;
    ToyBlockTransform->SetLocalEuler(angles);
}

Ref<ToyBlockPeg> ToyBlock::SelectablePeg(Ref<SceneObject> object) const {
    if (_isSolved) return {};
    for (const auto& peg : Pegs) {
        if (&peg->Object() == object && !_completedSides.at(peg->Side)) return peg;
    }
    return {};
}

CursorType ToyBlock::GetCursorType() {
    // The same pick as in OnPress, so the cursor changes over the things a press responds to.
    const Ref<SceneObject> hit = PickUnderPointer(*frontCamera, std::numeric_limits<float>::infinity());
    const bool acts = hit && (hit == ToyBlockResetButton || hit == DezuzasHint || SelectablePeg(hit));
    return acts ? CursorType::Inspect : CursorType::Default;
}

void ToyBlock::LockSide(int side, bool checkAnswer) {
    // Set before the panel moves, so the side's peg can't be picked up and ResetBlock spares the
    // side from this moment on.
    _completedSides.at(side) = true;
    AudioManager::Instance()->PlayOneshot(SideMoveSFX);
    Tween move = Tween::MoveLocal(ToyBlockSides.at(side), LockedPanelPosition(side), kPanelTime);
    if (checkAnswer) move.OnComplete(Bind(this, &ToyBlock::CheckAnswer));
}

// More than a query: a finished side is locked and saved here. ToyBlockPeg calls it at the end of
// each step.
bool ToyBlock::IsSideCompleted(int side) {
    for (const auto& line : _lines) {
        // A drawn line that isn't in the figure fails the side just as a missing one does, so a
        // wrong line can only be undone by a reset.
        if (line->Side == side && line->IsEnabled() != line->IsOnInAnswer) return false;
    }
    LockSide(side, /*checkAnswer=*/true);
    ApartmentsSave().CompletedToyBlockSides.at(side) = true;
    // The finger may still be down. Dropping the peg stops OnHold from stepping it along a locked
    // side, as the peg itself doesn't check for locks.
    _selectedPeg = {};
    return true;
}

void ToyBlock::CheckAnswer() {
    // Both OnStart and the panels' tweens lead here; once solved, further calls do nothing, so the
    // opening and the clue check aren't repeated.
    if (_isSolved || !std::ranges::all_of(_completedSides, std::identity())) return;
    _isSolved = true;
    ApartmentsSave().CompletedToyBlock = true;
    DezuzasHint->SetActive(true);
    StartCompartinentAnimation();
    Rewards::CheckClues(std::ranges::all_of(ApartmentsSave().HasSeenToyBlocks, std::identity()));
}

void ToyBlock::ResetBlock() {
    for (const auto& peg : Pegs) {
        // Peg and lines are reset together, side by side with the same test; a peg left behind
        // would stand away from the start of an empty board.
        if (!_completedSides.at(peg->Side)) peg->ResetPeg();
    }
    for (const auto& line : _lines) {
        if (!_completedSides.at(line->Side)) line->ResetLine();
    }
}

void ToyBlock::StartCompartinentAnimation() {
    StartRoutine(CompartinentAnimation());
}

Routine ToyBlock::CompartinentAnimation() {
    // Cleared only at the end of the routine. If the routine is cut short, the flag stays set and
    // OnEnable starts the opening afresh; meanwhile SetInputBlocked can't release _isTweening.
    _isOpeningCompartment = true;
    _isTweening = true;
    _currVelocity = 0;
    Tween::RotateLocal(ToyBlockTransform, TweenAngle, kOpeningTurnTime);
    // Waits exactly as long as the turn takes, so the frame opens when the block has reached its
    // pose.
    co_await WaitSeconds(kOpeningTurnTime);
    FrameAnimator->SetTrigger(kTrigger);
    AudioManager::Instance()->PlayRewardSound();
    _isTweening = false;
    _isOpeningCompartment = false;
}

void ToyBlock::TakeHint() {
    // OnStart reads this flag to keep the note hidden on a solved block once it has been taken.
    ApartmentsSave().HasTakenToyBlockNote = true;
    Rewards::GiveItem(*DezuzasHint, HintItemId, HintTextRef);
    _isTweening = false;
    Rewards::MarkSolved(ToyBlockZoomId);
    Close();
}

}  // namespace game
