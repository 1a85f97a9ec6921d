/*
 * Ties a music loop to the player's stay on a tile: arrival may start it, and departure stops it
 * whatever the record player's state.
 */
#include "content/props/RecordTile.h"

#include "core/audio/Loops.h"
#include "items/Item.h"

namespace game {

REGISTER_COMPONENT(RecordTile);

void RecordTile::Describe(Type<RecordTile>& type) {
    type.Base<Tile>()
        .Field("LPAudioPath", &RecordTile::LPAudioPath, Check::Required | Check::AudioEvent)
        .Field("LPPlayer", &RecordTile::LPPlayer, Check::Required);
}

void RecordTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    // The state is read on arrival only, so a change during the visit starts nothing here.
    if (LPPlayer->State() != Condition::DEFAULT) Loops::Start(LPAudioPath);
}

void RecordTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    Loops::Stop(LPAudioPath);
}

}  // namespace game
