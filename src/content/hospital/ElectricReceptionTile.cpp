/*
 * Dresses a tile of the reception according to two saved flags, the power switch and the burned
 * television. Objects and loops are set before arrival, animators are triggered after it, and the
 * loops stop at departure. The flags are read at those moments only, so a switch thrown during a
 * visit doesn't change the tile by itself until the next arrival.
 */
#include "content/hospital/ElectricReceptionTile.h"

#include "core/audio/Loops.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"

namespace game {

REGISTER_COMPONENT(ElectricReceptionTile);

void ElectricReceptionTile::Describe(Type<ElectricReceptionTile>& type) {
    using Self = ElectricReceptionTile;
    type.Base<Tile>()
        .Field("OnWhenToggled", &Self::OnWhenToggled)
        .Field("AnimationsToPlay", &Self::AnimationsToPlay)
        .Field("ItemsToToggle", &Self::ItemsToToggle)
        .Field("ItemsToToggleOff", &Self::ItemsToToggleOff)
        .Field("SFXToToggle", &Self::SFXToToggle, Check::AudioEvent)
        .Field("Sprinklers", &Self::Sprinklers)
        .Field("SprinklersSFX", &Self::SprinklersSFX, Check::AudioEvent)
        .Field("EverPlayingSFX", &Self::EverPlayingSFX, Check::AudioEvent);
}

bool ElectricReceptionTile::IsPowered() const {
    const SaveDataHospital& save = HospitalSave();
    // Comparing with OnWhenToggled lets two tiles answer one switch in opposite ways: with the
    // flag true, a tile set to true is lit and one set to false is dark. After the fire both are
    // dark.
    return !save.hasTvBurned && save.toggledElectricity == OnWhenToggled;
}

void ElectricReceptionTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    const SaveDataHospital& save = HospitalSave();
    const bool powered = IsPowered();
    for (const auto& object : ItemsToToggle) object->SetActive(powered);
    // This is the exact opposite of powered, so one of the two lists is shown and the other hidden
    // on each arrival.
    const bool unpowered = save.hasTvBurned || save.toggledElectricity != OnWhenToggled;
    for (const auto& object : ItemsToToggleOff) object->SetActive(unpowered);
    if (powered) Loops::Start(SFXToToggle);
    // The sprinklers follow the fire alone, not the switch, so they run on each visit after it.
    if (Sprinklers) Sprinklers->SetActive(save.hasTvBurned);
    if (save.hasTvBurned) Loops::Start(SprinklersSFX);
    Loops::Start(EverPlayingSFX);
}

void ElectricReceptionTile::ReadyAfterArrival() {
    Tile::ReadyAfterArrival();
    if (!IsPowered()) return;
    for (const auto& animator : AnimationsToPlay) animator->SetTrigger("mainTrigger");
}

void ElectricReceptionTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    // Whatever the switch or the fire did during the visit, the tile stops what it started.
    Loops::Stop(SFXToToggle);
    Loops::Stop(SprinklersSFX);
    Loops::Stop(EverPlayingSFX);
}

}  // namespace game
