/*
 * Places the water at its saved height when the catacombs are entered, and picks the outcome of
 * the far door from the same saved flag. ToggleWater changes only that flag: the tile reads it on
 * arrival, the door reads it at the moment OpenDoor is called. The dripping and lowering sounds
 * are loops, and departure stops both.
 */
#include "content/hospital/Catacombs.h"

#include "core/audio/Loops.h"
#include "core/save/CurrentSave.h"
#include "items/Item.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr float kLoweringFadeOut = 2;

}  // namespace

REGISTER_COMPONENT(CatacombsTile);
REGISTER_COMPONENT(CatacombsDoorItem);

void CatacombsTile::Describe(Type<CatacombsTile>& type) {
    using Self = CatacombsTile;
    type.Base<Tile>()
        .Field("WaterTransform", &Self::WaterTransform, Check::Required)
        .Field("WaterUpHeight", &Self::WaterUpHeight)
        .Field("WaterDownHeight", &Self::WaterDownHeight)
        .Field("DrippingSFX", &Self::DrippingSFX, Check::AudioEvent)
        .Field("WaterLoweringSFX", &Self::WaterLoweringSFX, Check::AudioEvent)
        .Method("ToggleWater", [](Self&) { ToggleWater(); })
        .Method("PlayWaterLoweringSFX", &Self::PlayWaterLoweringSFX);
}

void CatacombsTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    Vec3 at = WaterTransform->LocalPosition();
    // Only y is replaced, so the water keeps the x and z it was given in the scene.
    at.y = HospitalSave().isWaterDown ? WaterDownHeight : WaterUpHeight;
    WaterTransform->SetLocalPosition(at);
    Loops::Start(DrippingSFX, 0);
}

void CatacombsTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    Loops::Stop(DrippingSFX, 0);
    Loops::Stop(WaterLoweringSFX, 0);
}

void CatacombsTile::ToggleWater() {
    // Taken by reference, so the flip lands in the save itself. The water object isn't moved here;
    // its height is set from the flag on the next arrival.
    bool& down = HospitalSave().isWaterDown;
    down = !down;
}

void CatacombsTile::PlayWaterLoweringSFX(float time) {
    Loops::Start(WaterLoweringSFX);
    // The loop is ended by this delay: with a time of 3 the fade starts after three seconds and
    // lasts two more.
    Delay(time, [this] { Loops::Stop(WaterLoweringSFX, kLoweringFadeOut); });
}

void CatacombsDoorItem::Describe(Type<CatacombsDoorItem>& type) {
    using Self = CatacombsDoorItem;
    type.Base<Item>()
        .Field("PortalState", &Self::PortalState)
        .Field("FailedState", &Self::FailedState)
        .Method("OpenDoor", &Self::OpenDoor);
}

void CatacombsDoorItem::OpenDoor() {
    // The state is set before the interaction starts, so that the interaction finds the outcome
    // already chosen.
    SetState(HospitalSave().isWaterDown ? PortalState : FailedState);
    InteractionManager::Instance()->Interact(this);
}

}  // namespace game
