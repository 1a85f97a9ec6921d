/*
 * Describes a save slot from the outside in: SaveData lists its parts, and each part lists its own
 * members under their stored names. A new member needs a line in its chain to be part of that
 * description.
 */
#include "core/save/SaveData.h"

namespace game {

void SaveLocation::Describe(Type<SaveLocation>& type) {
    type.Field("world", &SaveLocation::world)
        .Field("coord", &SaveLocation::coord)
        .Field("orientation", &SaveLocation::orientation);
}

// ids and itemsToZoom go by the same index, so removing an item means erasing both entries.
void SaveInventory::Describe(Type<SaveInventory>& type) {
    type.Field("ids", &SaveInventory::ids)
        .Field("itemsToZoom", &SaveInventory::itemsToZoom)
        .Field("pastIds", &SaveInventory::pastIds);
}

// Two pairs of lists share an index. Showing monologue 2, then 0, then 2 again gives mnlg {2, 0,
// 2} and mnlgShowAmount {1, 1, 2}. strTiles likewise holds the seed for the id at the same place
// in strTileIds.
void SaveDataTile::Describe(Type<SaveDataTile>& type) {
    type.Field("visitCount", &SaveDataTile::visitCount)
        .Field("mnlg", &SaveDataTile::mnlg)
        .Field("mnlgShowAmount", &SaveDataTile::mnlgShowAmount)
        .Field("strTileIds", &SaveDataTile::strTileIds)
        .Field("strTiles", &SaveDataTile::strTiles);
}

// zoomId comes before itemId here, but the constructor takes them the other way round: (1, 7, 9)
// means orientation 1, itemId 7 and zoomId 9.
void SaveDataContainer::Describe(Type<SaveDataContainer>& type) {
    type.Field("orientation", &SaveDataContainer::orientation)
        .Field("zoomId", &SaveDataContainer::zoomId)
        .Field("itemId", &SaveDataContainer::itemId);
}

void ParameterData::Describe(Type<ParameterData>& type) {
    type.Field("Name", &ParameterData::Name).Field("Value", &ParameterData::Value);
}

void SaveDataMusic::Describe(Type<SaveDataMusic>& type) {
    type.Field("MusicName", &SaveDataMusic::MusicName).Field("Parameters", &SaveDataMusic::Parameters);
}

void SaveData::Describe(Type<SaveData>& type) {
    type.Field("isStarted", &SaveData::isStarted)
        .Field("location", &SaveData::location)
        .Field("previousLocation", &SaveData::previousLocation)
        .Field("inventory", &SaveData::inventory)
        .Field("tiles", &SaveData::tiles)
        .Field("tileIds", &SaveData::tileIds)
        .Field("items", &SaveData::items)
        .Field("itemIds", &SaveData::itemIds)
        .Field("containerIds", &SaveData::containerIds)
        .Field("containers", &SaveData::containers)
        .Field("saveDataMusic", &SaveData::saveDataMusic)
        .Field("house", &SaveData::house)
        .Field("suburbs", &SaveData::suburbs)
        .Field("apartments", &SaveData::apartments)
        .Field("hospital", &SaveData::hospital)
        .Field("treehouse", &SaveData::treehouse);
}

}  // namespace game
