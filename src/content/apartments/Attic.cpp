/*
 * Keeps the attic's clues in the apartments save and runs the scripted moment at its door. The two
 * clue items only set a save flag when the scene calls their registered method. The door handle
 * reads its flag back on enable, so a rebuilt handle shows turned without playing its tween. The
 * room tile runs a chain: arrival faces the gable, the door item is interacted with,
 * PlayTileMonologue shows the text, and hiding that text ends the cutscene.
 */
#include "content/apartments/Attic.h"

#include "core/localization/Language.h"
#include "core/save/CurrentSave.h"
#include "foundation/tweens/GenericTween.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"

namespace game {

namespace {

constexpr int kGableOrientation = 3;
constexpr float kGableTurnPerSide = 0.8f;

}  // namespace

REGISTER_COMPONENT(AtticCableOnBedItem);
REGISTER_COMPONENT(AtticTearablePaintingItem);
REGISTER_COMPONENT(AtticDoorhandleLayout);
REGISTER_COMPONENT(AtticEnterRoomTile);

void AtticCableOnBedItem::Describe(Type<AtticCableOnBedItem>& type) {
    type.Base<Item>().Method("FlagAsSeen", &AtticCableOnBedItem::FlagAsSeen);
}

void AtticCableOnBedItem::FlagAsSeen() {
    ApartmentsSave().HasSeenCableOnBed = true;
}

void AtticTearablePaintingItem::Describe(Type<AtticTearablePaintingItem>& type) {
    type.Base<Item>().Method("FlagAsTorn", &AtticTearablePaintingItem::FlagAsTorn);
}

void AtticTearablePaintingItem::FlagAsTorn() {
    ApartmentsSave().HasTornPainting = true;
}

void AtticDoorhandleLayout::Describe(Type<AtticDoorhandleLayout>& type) {
    type.Base<InputBehaviour>()
        .Field("ClickableParticle", &AtticDoorhandleLayout::ClickableParticle)
        .Field("Tween", &AtticDoorhandleLayout::Tween, Check::Required);
}

void AtticDoorhandleLayout::OnEnable() {
    // The viewer builds the handle afresh for each game; one turned before shows turned.
    if (!ApartmentsSave().HasOpenedDoorKnob || didClick) return;
    // Marks this handle as used, so that a later click returns at once in HandleClick and does not
    // play the turn over the finished pose.
    didClick = true;
    if (ClickableParticle) ClickableParticle->SetActive(false);
    Tween->ShowTarget();
    // Else the tween's own start puts the lever back over the boxes that it uncovered.
    Tween->currentIsSet = true;
}

void AtticDoorhandleLayout::HandleClick() {
    // One turn for each handle: a second click must not restart the tween.
    if (didClick) return;
    didClick = true;
    if (ClickableParticle) ClickableParticle->SetActive(false);
    Tween->Play();
    ApartmentsSave().HasOpenedDoorKnob = true;
}

void AtticEnterRoomTile::Describe(Type<AtticEnterRoomTile>& type) {
    type.Base<Tile>()
        .Field("DoorItem", &AtticEnterRoomTile::DoorItem, Check::Required)
        .Field("TileMonologueId", &AtticEnterRoomTile::TileMonologueId, Check::TextKey)
        .Method("PlayTileMonologue", &AtticEnterRoomTile::PlayTileMonologue);
}

void AtticEnterRoomTile::ReadyAfterArrival() {
    Tile::ReadyAfterArrival();
    // The door's own state tells whether the scene has played. Any state but DEFAULT leaves just
    // the base tile's arrival, which has run by now.
    if (DoorItem->State() != Condition::DEFAULT) return;
    // The view already faces the gable, so there is no turn to wait for and the cutscene is
    // started by hand.
    if (NavigationManager::Instance()->WorldOrientation() == kGableOrientation) {
        UIManager::Instance()->StartCutscene();
        return PlayDoorAnimation();
    }
    // The door waits for the turn's callback. The cutscene must outlast the turn, because
    // OnEnterMonologueEvent is what stops it.
    InteractionManager::Instance()->HandlePreferedOrientation(
        kGableOrientation, [this] { PlayDoorAnimation(); }, kGableTurnPerSide, /*stopCutsceneAfter=*/false);
}

void AtticEnterRoomTile::PlayDoorAnimation() {
    InteractionManager::Instance()->Interact(DoorItem);
}

void AtticEnterRoomTile::PlayTileMonologue() {
    UIManager& ui = *UIManager::Instance();
    ui.ShowTileMonologue(Language::GetItemOrKey(TileMonologueId));
    ui.TileMonologue()->HandleEvent.Add(this, &AtticEnterRoomTile::OnEnterMonologueEvent);
}

void AtticEnterRoomTile::OnEnterMonologueEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    // The monologue belongs to the shared UI, so the handler takes itself off; left on, it would
    // stop a cutscene whenever a later monologue was hidden.
    ui.TileMonologue()->HandleEvent.Remove(this, &AtticEnterRoomTile::OnEnterMonologueEvent);
    ui.StopCutscene(/*updateOrientation=*/false);
}

}  // namespace game
