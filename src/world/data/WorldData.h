#pragma once

#include "core/audio/MusicID.h"
#include "core/environment/EnvironmentType.h"
#include "world/data/TileData.h"

namespace game {

/// How a world looks and sounds, and which worlds stay loaded beside it.
struct WorldSettings {
    static void Describe(Type<WorldSettings>& type);

    EnvironmentType environmentType = EnvironmentType::Blanc;
    Color UIAccentColor = Color::White();
    Color UITextColor;
    Color UITextButtonColor;
    Color ObjectViewerBackgroundColor;
    Color ZoomMenuBackgroundColor;
    MusicID musicID = MusicID::House;
    /// The text key of a save slot's label while the player is here.
    std::string saveNameId;
    float NavigationButtonsOffset = 0;
    bool includeInTeleportMenu = true;
    std::vector<std::string> NeighbouringWorlds;
};

/// One world. Its name is also that of its scene and of its tile pool.
struct WorldObject : WorldSettings {
    std::string name;
    /// Positions in WorldData::coordinates, not the ids of tiles.
    std::vector<int> tileIds;
    std::vector<int> entranceIds;
    /// In the order of the preview tour.
    std::vector<Coordinate> coords;
    /// Least x, least y, greatest x, greatest y.
    std::vector<int> bounds;

    /// The positions of the places that no walk or portal need reach.
    std::vector<int> enteredByCode;
    SourceLocation source;
};

/// The game's geography: every world, and one list of the places of all of them.
struct WorldData {
    /// Reads every world under assets/worlds/, as docs/formats/worlds.md describes.
    static std::shared_ptr<WorldData> Load();

    /// Appends the world of one `world.yaml`.
    void AddWorld(const std::string& name, Yaml document);

    std::vector<WorldObject> worlds;
    std::vector<std::shared_ptr<CoordinateObject>> coordinates;
};

}  // namespace game
