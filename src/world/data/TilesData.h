#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A named kind of tile.
struct TileObject {
    std::string id;
};

/// Every named kind of tile.
struct TilesData {
    std::vector<TileObject> tileObjects;
};

/// Finds a kind of tile by its name.
class TilesDataHandler {
public:
    void process(TilesData tilesData) {
        data = std::move(tilesData);
        tileLookup.clear();
        for (const TileObject& object : data.tileObjects) tileLookup[object.id] = object;
    }
    const TileObject& GetTileObject(const std::string& id) const { return tileLookup.at(id); }

private:
    TilesData data;
    std::map<std::string, TileObject> tileLookup;
};

}  // namespace game
