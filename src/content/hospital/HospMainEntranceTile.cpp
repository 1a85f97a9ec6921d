/*
 * Plays the shutting of the doors as a chain in which each step starts the next: the turn to the
 * door, its animation, a shake, a text. The chain begins after arrival, or after the title card
 * when there is one, and only while the door is in its DEFAULT state. One cutscene holds the
 * player throughout and ends when the text closes, so a step that fails to call the next would
 * leave the player held.
 */
#include "content/hospital/HospMainEntranceTile.h"

#include "core/UtilityManager.h"
#include "core/localization/Language.h"
#include "foundation/effects/ScreenShake.h"
#include "items/Item.h"
#include "items/balloons/Balloon.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr int kFacingTheDoor = 1;

}  // namespace

REGISTER_COMPONENT(HospMainEntranceTile);

void HospMainEntranceTile::Describe(Type<HospMainEntranceTile>& type) {
    using Self = HospMainEntranceTile;
    type.Base<ActStartTile>()
        .Field("DoorItem", &Self::DoorItem, Check::Required)
        .Field("TileMonologueId", &Self::TileMonologueId, Check::TextKey)
        .Method("HandleDoorAnimationEnd", &Self::HandleDoorAnimationEnd);
}

void HospMainEntranceTile::ReadyAfterArrival() {
    // The title card, when it shows, hands over to ActScreenCallback once it is done.
    const bool card = ShouldShowActScreen();
    // The question about the card is settled before the base class runs, so nothing it does on
    // arrival can change the answer and start the chain twice or not at all.
    ActStartTile::ReadyAfterArrival();
    if (!card) TurnToTheDoor();
}

void HospMainEntranceTile::ActScreenCallback() {
    ActStartTile::ActScreenCallback();
    TurnToTheDoor();
}

bool HospMainEntranceTile::IsBlockingInteractionWhileArriving() {
    // A visit count of exactly 1 blocks interaction whatever the base class says; at other counts
    // the base class alone decides.
    return ActStartTile::IsBlockingInteractionWhileArriving() || GetVisitCount() == 1;
}

void HospMainEntranceTile::TurnToTheDoor() {
    // Returning before StartCutscene matters: once the cutscene runs, only the end of the chain
    // stops it.
    if (DoorItem->State() != Condition::DEFAULT) return;
    UIManager::Instance()->StartCutscene();
    InteractionManager::Instance()->HandlePreferedOrientation(
        kFacingTheDoor, [this] { PlayDoorAnimation(); }, kTurnTimePerSide, /*stopCutsceneAfter=*/false);
}

void HospMainEntranceTile::PlayDoorAnimation() {
    InteractionManager::Instance()->Interact(DoorItem, /*fromTile=*/true);
}

void HospMainEntranceTile::HandleDoorAnimationEnd() {
    UtilityManager::Instance()->ScreenShake->ShakeForSeconds(kShakeIntensity, kShakeTime, /*isEasing=*/false);
    // The delay counts from the start of the shake, and both last half a second, so the text
    // appears as the shake ends.
    Delay(kMonologueDelay, [this] { PlayTileMonologue(); });
}

void HospMainEntranceTile::PlayTileMonologue() {
    _monologue = UIManager::Instance()->ShowTileMonologue(Language::GetItemOrKey(TileMonologueId));
    _monologue->HandleEvent.Remove(this, &HospMainEntranceTile::HideTileMonoEvemt);
    _monologue->HandleEvent.Add(this, &HospMainEntranceTile::HideTileMonoEvemt);
}

void HospMainEntranceTile::HideTileMonoEvemt(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    if (_monologue) _monologue->HandleEvent.Remove(this, &HospMainEntranceTile::HideTileMonoEvemt);
    // Ends the cutscene begun in TurnToTheDoor.
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
}

}  // namespace game
