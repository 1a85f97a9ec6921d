#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/AreaRecords.h"
#include "core/save/SaveDataItem.h"
#include "foundation/Prelude.h"
#include "world/data/Coordinate.h"

namespace game {

/// Where the player stands.
struct SaveLocation {
    static void Describe(Type<SaveLocation>& type);

    std::string world = "spawner";
    Coordinate coord;
    int orientation = 0;  ///< In quarter turns.
};

/// The items the player holds and has held.
struct SaveInventory {
    static void Describe(Type<SaveInventory>& type);

    std::vector<int> ids;
    std::vector<int> itemsToZoom;  ///< Parallel to the ids: the item to zoom to when one is dragged.
    std::vector<int> pastIds;
};

/// The visits, monologues and random furnishing of one tile.
struct SaveDataTile {
    static void Describe(Type<SaveDataTile>& type);

    int visitCount = 0;
    std::vector<int> mnlg;            ///< The index of each monologue shown, in order.
    std::vector<int> mnlgShowAmount;  ///< Its show count after that showing.
    std::vector<int> strTileIds;
    std::vector<std::string> strTiles;  ///< The seed chosen for each of those ids.
};

/// One close-up that has been built.
struct SaveDataContainer {
    SaveDataContainer() = default;
    SaveDataContainer(int orientation, int itemId, int zoomId)
        : orientation(orientation), zoomId(zoomId), itemId(itemId) {}

    static void Describe(Type<SaveDataContainer>& type);

    int orientation = 0;
    int zoomId = 0;
    int itemId = 0;
};

/// The value of one music parameter.
struct ParameterData {
    static void Describe(Type<ParameterData>& type);

    std::string Name;
    float Value = 0;
};

/// The parameters of one piece of music.
struct SaveDataMusic {
    static void Describe(Type<SaveDataMusic>& type);

    std::string MusicName;
    std::vector<ParameterData> Parameters;
};

/// One save slot. The field names and their order are the file format.
struct SaveData {
    static void Describe(Type<SaveData>& type);

    bool isStarted = false;
    SaveLocation location;
    SaveLocation previousLocation;  ///< Where portals named "Back" lead.
    SaveInventory inventory;
    std::vector<std::shared_ptr<SaveDataTile>> tiles;
    std::vector<int> tileIds;
    std::vector<std::shared_ptr<SaveDataItem>> items;
    std::vector<int> itemIds;
    std::vector<int> containerIds;
    std::vector<std::shared_ptr<SaveDataContainer>> containers;
    std::vector<SaveDataMusic> saveDataMusic;
    SaveDataHouse house;
    SaveDataSuburbs suburbs;
    SaveDataApartments apartments;
    SaveDataHospital hospital;
    SaveDataTreehouse treehouse;
};

}  // namespace game
