#pragma once

#include "world/data/Coordinate.h"

namespace game {

/// One place on one world's grid, as authored.
struct CoordinateObject {
    static void Describe(Type<CoordinateObject>& type);

    int index = 0;
    /// Negative when no tile stands here.
    int tileId = 0;
    std::string worldName;
    Coordinate coordinate;
    bool isPortal = false;
    /// A second id, by which a portal may name this place.
    int infoId = 0;
    bool doOverridePortal = false;
    /// By a portal's `portalOverrideIndex`: the world and the number that replace its own. An empty name replaces
    /// nothing.
    std::vector<std::string> overridePortalTo;
    std::vector<int> overridePortalInt;
    std::array<bool, kDirectionCount> BlockedDirections{};
};

/// One place of one world during play. Everyone who asks for the place shares the record.
struct TileData {
    Coordinate coordinate() const { return coordinateObject->coordinate; }

    std::string world;
    std::shared_ptr<CoordinateObject> coordinateObject;
    int visitCount = 0;
    /// Its position in WorldData::coordinates.
    int index = 0;
    int infoInt = 0;
};

using TileDataPtr = std::shared_ptr<TileData>;

}  // namespace game
