#pragma once

namespace game {

/// Ids nest by decimal digits: module 2512802 belongs to item 25128, on tile 251, in area 2.
constexpr int AreaOfTile(int tileId) {
    return tileId / 100;
}
constexpr int TileOfItem(int itemId) {
    return itemId / 100;
}
constexpr int TileOfModule(int moduleId) {
    return moduleId / 10000;
}

/// A portal's number up to this is an entrance of the world it names; a higher one is a slot's info id.
inline constexpr int kLastEntranceIndex = 20;
/// In place of a world's name: the portal leads to where the player last stood in the previous world.
inline constexpr const char* kPortalBack = "Back";
inline constexpr const char* kFirstWorld = "HouseNew-1-room";

}  // namespace game
