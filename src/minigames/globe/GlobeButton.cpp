/*
 * Handles one star of the globe: its push and release, and the line that fades in with it. Push
 * enters the star in the Globe's list and starts the fade, and the end of that fade asks the Globe
 * to judge the pair. A wrong pair comes back through WrongAnswerfeedback, which locks the globe,
 * releases the star and flickers the line. All fades go through FadeLine, so that one at a time
 * drives the opacity.
 */
#include "minigames/globe/GlobeButton.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "minigames/globe/Globe.h"

namespace game {

namespace {

/// The button's scale decides how large that is on the globe.
constexpr float kColliderRadius = 0.04f;
// Two flickers of 0.25 seconds out and 0.25 back in take one second; a last fade out follows them.
constexpr int kFlickers = 2;
constexpr float kFlickerTime = 0.25f;

}  // namespace

REGISTER_COMPONENT(GlobeButton);

void GlobeButton::Describe(Type<GlobeButton>& type) {
    type.Base<Component>()
        .Field("Globe", &GlobeButton::Globe, Check::Required)
        .Field("Animator", &GlobeButton::Animator, Check::Required)
        .Field("StarLine", &GlobeButton::StarLine, Check::Required)
        .Field("IsCorrect", &GlobeButton::IsCorrect);
}

void GlobeButton::OnCreate() {
    SetLineOpacity(0);
    if (const auto _btnCollider = Object().GetInChildren<SphereCollider>()) _btnCollider->SetRadius(kColliderRadius);
}

void GlobeButton::OnDisable() {
    // The flicker ends with the puzzle, and would leave the lines lit.
    if (std::exchange(_isFlickering, false)) FadeLine(0, 0);
}

void GlobeButton::Push() {
    IsPushed = true;
    Globe->AddToPressedButtonList(this);
    Animator->SetTrigger("Push");
    ActivateStarLine(true);
}

void GlobeButton::Unpush() {
    // FadeLine replaces a fade-in that is still running, and the new fade has no OnPushEnd
    // attached.
    ActivateStarLine(false);
    Release();
}

void GlobeButton::Release() {
    Animator->SetTrigger("Unpush");
    Globe->RemoveFromPressedButtonList(this);
    IsPushed = false;
}

void GlobeButton::ActivateStarLine(bool setActive) {
    if (setActive) {
        FadeLine(1, StarlineFadeInTime).OnComplete(Bind(this, &GlobeButton::OnPushEnd));
    } else {
        FadeLine(0, StarlineFadeOutTime);
    }
}

// Both stars of a pair can arrive here. If the second is pushed while the first line is still
// fading in, the first already judges the pair. The later call then stops at IsSolved after a
// right answer, or finds no pair after a wrong one, since both stars have been released.
void GlobeButton::OnPushEnd() {
    if (!Globe->IsPairSelected()) return;
    if (!Globe->IsAnswerCorrect()) return Globe->OnAnswerFalse();
    if (!Globe->IsSolved) Globe->OnAnswerCorrect();
}

void GlobeButton::WrongAnswerfeedback() {
    // The player may have left before the pair was judged.
    if (!Object().IsActive()) return ResetButton();
    // The lock comes before the release, which frees the slot. Without it a new star could be
    // tapped while the old lines still flicker.
    Globe->IsTweening = true;
    StartRoutine(FalseAnswerFlicker());
    Release();
}

Routine GlobeButton::FalseAnswerFlicker() {
    _isFlickering = true;
    for (int flicker = 0; flicker < kFlickers; ++flicker) {
        FadeLine(0, kFlickerTime);
        co_await WaitSeconds(kFlickerTime);
        FadeLine(1, kFlickerTime);
        co_await WaitSeconds(kFlickerTime);
    }
    // This last fade is not waited for, so input returns while the line is still going out.
    FadeLine(0, kFlickerTime);
    _isFlickering = false;
    Globe->IsTweening = false;
    Globe->ReshowCloseButton();
}

// Does without a routine or a fade, as the puzzle is inactive: the line goes dark at once and the
// star leaves the list.
void GlobeButton::ResetButton() {
    Tween::Cancel(StarLine->Object());
    SetLineOpacity(0);
    Release();
}

// The line alone is lit. The star is neither marked as pushed nor entered in the Globe's list, so
// the pair is not judged again.
void GlobeButton::ShowAsSolved() {
    StarLine->SetEnabled(true);
    FadeLine(1, StarlineFadeInTime);
}

Tween GlobeButton::FadeLine(float opacity, float seconds) {
    Tween::Cancel(StarLine->Object());
    // The fade starts from the present opacity, so one interrupted at 0.4 goes on from 0.4 without
    // a jump.
    return Tween::Value(StarLine->Object(), _linesOpacity, opacity, seconds, Bind(this, &GlobeButton::SetLineOpacity));
}

void GlobeButton::SetLineOpacity(float opacity) {
    // Remembered as the starting point of the next FadeLine.
    _linesOpacity = opacity;
    const auto material = StarLine->OwnMaterial();
    material->SetColor(material->GetColor().WithAlpha(opacity));
}

}  // namespace game
