/*
 * Moves the lift when a floor button is pressed. ChangeFloor filters the request and stores the
 * new floor, then Ride closes the view, shakes, animates and fades to the landing. A request
 * deeper than s_MaxFloor gets stuck instead: a text explains it, and closing the text takes the
 * player to the deepest served floor, or just gives back control if the lift is there already.
 */
#include "content/hospital/HospitalElevatorButtonItem.h"

#include "content/hospital/PatientWing.h"
#include "core/UtilityManager.h"
#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "engine/animation/Animator.h"
#include "foundation/ShowHideBehaviour.h"
#include "foundation/effects/ScreenShake.h"
#include "items/balloons/Balloon.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr float kDoorsCloseTime = 1;
constexpr float kShakeIntensity = 0.01f;
constexpr float kShakeTime = 1;
constexpr float kStuckTime = 3.5f;
constexpr const char* kGoUp = "GoUp";
constexpr const char* kGoDown = "GoDown";
// Ride compares its argument with this constant by address and not by text, so a caller must pass
// the constant itself, not an equal literal.
constexpr const char* kGoDownStuck = "GoDownStuck";

void RideToLanding() {
    PatientWing::FadeTo(PatientWing::Entrance(PatientWing::kHallwayWorld, PatientWing::kLiftLandingEntrance),
                        TransitionType::FADEOUTIN);
}

}  // namespace

REGISTER_COMPONENT(HospitalElevatorButtonItem);

void HospitalElevatorButtonItem::Describe(Type<HospitalElevatorButtonItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("ElevatorAnimator", &HospitalElevatorButtonItem::ElevatorAnimator, Check::Required)
        .Method("ChangeFloor", &HospitalElevatorButtonItem::ChangeFloor);
}

void HospitalElevatorButtonItem::ChangeFloor(int dest) {
    const int floor = PatientWing::Floor();
    // A press for the current floor is ignored, and so is one during a cutscene, which keeps a
    // second ride from starting on top of the first.
    if (dest == floor || UIManager::Instance()->cutsceneIsPlaying) return;
    if (dest > s_MaxFloor) {
        // The stored floor stays as it was during a stuck ride; OnExplanationClosed corrects it
        // afterwards.
        StartRoutine(Ride(kGoDownStuck));
        return;
    }
    // Stored before the ride, so that the new floor is in place when RideToLanding asks for the
    // entrance.
    PatientWing::SetFloor(dest);
    // Floors are numbered downwards: from 2 to 0 the lift goes up, from 0 to 1 it goes down.
    StartRoutine(Ride(dest < floor ? kGoUp : kGoDown));
}

Routine HospitalElevatorButtonItem::Ride(const char* trigger) {
    UIManager& ui = *UIManager::Instance();
    // The panel's close-up would otherwise stay over the screen and show the landing's wall after the ride.
    if (PlatformManager::IsPortrait() && ui.PortraitZoomMenu && ui.PortraitZoomMenu->IsOpen()) {
        ui.PortraitZoomMenu->Close(/*useTween=*/true);
    }
    ui.StartCutscene();
    co_await WaitSeconds(kDoorsCloseTime);
    UtilityManager::Instance()->ScreenShake->ShakeForSeconds(kShakeIntensity, kShakeTime, /*isEasing=*/false);
    ElevatorAnimator->SetTrigger(trigger);
    // The landing ends the cutscene when its doors have closed.
    if (trigger != kGoDownStuck) {
        RideToLanding();
        co_return;
    }
    // Together with the second for the doors, the text comes 4.5 seconds after the routine starts.
    co_await WaitSeconds(kStuckTime);
    _explanation = ui.ShowTileMonologue(Language::GetItemOrKey(ExplanationTextRef));
    _explanation->HandleEvent.Add(this, &HospitalElevatorButtonItem::OnExplanationClosed);
}

void HospitalElevatorButtonItem::OnExplanationClosed(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    _explanation->HandleEvent.Remove(this, &HospitalElevatorButtonItem::OnExplanationClosed);
    // On floor 2 there is nowhere left to ride, so no landing will end the cutscene and it has to
    // end here. From floor 1, a press for 3 goes on below and lets the player out on floor 2.
    if (PatientWing::Floor() >= s_MaxFloor) return ui.StopCutscene(/*updateOrientation=*/false);
    PatientWing::SetFloor(s_MaxFloor);
    RideToLanding();
}

}  // namespace game
