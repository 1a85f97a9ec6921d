/*
 * Chooses a tile's background loop by a storm flag in the house save. Arrival starts the storm or
 * the default loop, StartPlaying sets the flag and swaps the loops in place, and departure stops
 * them. SnowTile adds nothing to Tile.
 */
#include "content/house/SnowstormTile.h"

#include "core/audio/Loops.h"
#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(SnowstormTile);
REGISTER_COMPONENT(SnowTile);

// Written as engine::Type because the class's own field Type hides the plain name.
void SnowstormTile::Describe(engine::Type<SnowstormTile>& type) {
    type.Base<Tile>()
        .Field("Type", &SnowstormTile::Type)
        .Field("StormAudio", &SnowstormTile::StormAudio, Check::Required | Check::AudioEvent)
        .Field("DefaultAudio", &SnowstormTile::DefaultAudio, Check::AudioEvent)
        .Method("StartPlaying", [](SnowstormTile& tile) { tile.StartPlaying(); })
        .Method("StartPlaying", [](SnowstormTile& tile, float delay) { tile.StartPlaying(delay); });
}

void SnowstormTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    Loops::Start(IsStormAudioPlaying() ? StormAudio : DefaultAudio);
}

void SnowstormTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    // Both are stopped, since the storm may have replaced the default loop during the stay.
    Loops::Stop(StormAudio);
    Loops::Stop(DefaultAudio);
}

void SnowstormTile::StartPlaying() {
    // Set before the check for an inactive tile, so a delayed start counts even after the player
    // has left. With type None there is no flag to set.
    if (bool* flag = StormFlag()) *flag = true;
    // A delayed start may find the player gone; the next arrival then brings the storm.
    if (!Object().IsActive()) return;
    Loops::Start(StormAudio, 0);
    Loops::Stop(DefaultAudio, 0);
}

void SnowstormTile::StartPlaying(float delay) {
    Delay(delay, [this] { StartPlaying(); });
}

bool SnowstormTile::IsStormAudioPlaying() const {
    const bool* flag = StormFlag();
    return flag && *flag;
}

// Looked up afresh on each call, so the pointer refers to the slot loaded now; don't keep it
// across a load.
bool* SnowstormTile::StormFlag() const {
    switch (Type) {
        case SnowstormType::Tv: return &HouseSave().snowStormTv;
        case SnowstormType::Fridge: return &HouseSave().snowStormFridge;
        case SnowstormType::Mirror: return &HouseSave().snowStormMirror;
        default: return nullptr;
    }
}

}  // namespace game
