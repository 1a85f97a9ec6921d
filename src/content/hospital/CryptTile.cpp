/*
 * Loops the projector's buzz during a visit while slides are still missing. The slide count is
 * checked on arrival only; from then on the buzz runs until StopProjectorBuzz or the departure
 * ends it.
 */
#include "content/hospital/CryptTile.h"

#include "content/hospital/BeamerItem.h"
#include "core/audio/Loops.h"

namespace game {

REGISTER_COMPONENT(CryptTile);

void CryptTile::Describe(Type<CryptTile>& type) {
    type.Base<Tile>()
        .Field("ProjectorBuzz", &CryptTile::ProjectorBuzz, Check::AudioEvent)
        .Method("StopProjectorBuzz", &CryptTile::StopProjectorBuzz);
}

bool CryptTile::IsProjectorOn() {
    // With three of the four slides in, the projector still counts as on; the fourth turns it off.
    return BeamerItem::EnteredDiasCount() < BeamerItem::kSlideCount;
}

void CryptTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    if (IsProjectorOn()) Loops::Start(ProjectorBuzz);
}

void CryptTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    Loops::Stop(ProjectorBuzz);
}

void CryptTile::StopProjectorBuzz() {
    // The 0 cuts the buzz at once, where the departure leaves the fade at its default.
    Loops::Stop(ProjectorBuzz, 0);
}

}  // namespace game
