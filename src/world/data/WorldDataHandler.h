#pragma once

#include "world/data/WorldData.h"

namespace game {

/// One world made ready for lookups. Its settings are a copy, so play may recolour them.
struct WorldLookup : WorldSettings {
    std::vector<int> entrances;
    /// From a coordinate's key to its position in WorldData::coordinates.
    std::map<std::string, int> tiles;
    std::vector<int> bounds;
    std::vector<Coordinate> coords;
};

/// Answers which tile stands where, and how each world looks and sounds. Asking for an unknown world throws, except
/// that in preview mode most settings of such a world have neutral values.
class WorldDataHandler {
public:
    void process(std::shared_ptr<WorldData> worldData);
    WorldLookup processWorld(const WorldObject& world);

    bool HasWorld(const std::string& worldName) const { return worldsLookup.contains(worldName); }
    const std::vector<std::string>& GetWorldNames() const { return worldNames; }
    std::shared_ptr<CoordinateObject> GetCoordinateObject(int index) const;
    static std::string GetCoordinateString(Coordinate coordinate);
    const std::vector<int>& GetBounds(const std::string& worldName) const;
    const std::vector<Coordinate>& GetCoordinates(const std::string& worldName) const;

    /// These give null, or -1, when nothing matches.
    TileDataPtr GetTileDataFromId(int tileId) const;
    TileDataPtr GetTileDataFromInfoId(int infoId) const;
    int GetIndexFromCoordinate(const std::string& worldName, Coordinate coordinate) const;
    TileDataPtr GetTileData(const std::string& worldName, Coordinate coordinate) const;
    /// The place that the player can walk to from there.
    TileDataPtr GetWalkableNeighbour(const TileData& from, int direction) const;

    const std::vector<int>& GetEntrances(const std::string& worldName) const;
    /// An entrance that the world does not have means its first.
    TileDataPtr GetEntrance(const std::string& worldName, int index) const;
    /// A new record that stands on no grid, in the first world of that environment.
    TileDataPtr GetDummyTileData(EnvironmentType environmentType) const;

    EnvironmentType GetEnvironmentType(const std::string& worldName) const;
    Color GetUIAccentColor(const std::string& worldName) const;
    Color GetUITextColor(const std::string& worldName) const;
    Color GetUITextButtonColor(const std::string& worldName) const;
    Color GetObjectViewerBackgroundColor(const std::string& worldName) const;
    Color GetZoomMenuBackgroundColor(const std::string& worldName) const;
    MusicID GetMusicID(const std::string& worldName) const;
    const std::string& GetSaveName(const std::string& worldName) const;
    const std::vector<std::string>& GetNeighbours(const std::string& worldName) const;
    float GetNavigationButtonsOffset(const std::string& worldName) const;
    bool GetIncludeInTeleportMenu(const std::string& worldName) const;

    /// These last as long as the game scene.
    void SetUIAccentColor(const std::string& worldName, Color color);
    void SetUITextColor(const std::string& worldName, Color color);
    void SetUITextButtonColor(const std::string& worldName, Color color);

    std::shared_ptr<WorldData> data;

private:
    const WorldLookup& Lookup(const std::string& worldName) const;
    bool IsPreviewOnly(const std::string& worldName) const;
    const WorldSettings& SettingsOf(const std::string& worldName) const;
    void Recolor(const std::string& worldName, Color WorldSettings::*setting, Color color);
    TileDataPtr FirstWith(const std::vector<int>& ids, int id) const;

    std::map<std::string, WorldLookup> worldsLookup;
    std::map<EnvironmentType, std::string> worldByEnvTypeLookup;
    std::vector<TileDataPtr> tileDataItems;
    std::vector<int> tileIds;
    std::vector<int> infoIds;
    std::vector<std::string> worldNames;
    int worldLength = 0;
};

}  // namespace game
