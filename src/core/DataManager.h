/*
 * Gives the game one place to ask about worlds and environments, while two handlers hold the
 * lookups and do the work. OnCreate fills both handlers from their data, so queries belong after
 * it. Most members pass their arguments straight on to one handler. Two things are settled here
 * instead: the start tile, which is cached, and the environment object of a world, which takes an
 * answer from each handler.
 */
#pragma once

#include "core/audio/MusicID.h"
#include "core/environment/EnvironmentObject.h"
#include "world/data/WorldDataHandler.h"

namespace game {

/// Answers every question about worlds, tiles, entrances and environment presets, and knows where a game starts.
class DataManager : public Component, public SceneSingleton<DataManager> {
public:
    static void Describe(Type<DataManager>& type);
    /// Never searches: a manager that has not been created has no lookups yet.
    static Ref<DataManager> Instance() { return RegisteredInstance(); }
    void OnCreate() override;

    /// The tile with `StartingTileID`, unless another was set.
    std::shared_ptr<TileData> GetStartTile();
    // Replaces the cached tile, which is how a restored game begins where it was saved. A null
    // pointer empties the cache, and the next GetStartTile then falls back to StartingTileID.
    void SetStartTile(std::shared_ptr<TileData> startData) { _startTile = std::move(startData); }
    bool HasWorld(const std::string& world) const { return worldDataHandler.HasWorld(world); }

    // Plain auto returns by value, so the caller holds its own copy of the result, here and in the
    // other auto lookups.
    auto GetTileDataFromId(int tileId) { return worldDataHandler.GetTileDataFromId(tileId); }
    auto GetTileDataFromInfoId(int infoId) { return worldDataHandler.GetTileDataFromInfoId(infoId); }
    auto GetTileData(const std::string& world, Coordinate coord) { return worldDataHandler.GetTileData(world, coord); }
    int GetIndexFromCoordinate(const std::string& world, Coordinate coord) {
        return worldDataHandler.GetIndexFromCoordinate(world, coord);
    }
    auto GetEntrance(const std::string& world, int index = 0) { return worldDataHandler.GetEntrance(world, index); }
    auto GetDummyTileData(EnvironmentType environment) { return worldDataHandler.GetDummyTileData(environment); }

    // decltype(auto) hands on exactly the type the handler returns: a reference stays a reference
    // and its list is not copied. With plain auto the caller would get a copy each time.
    decltype(auto) GetWorldNames() { return worldDataHandler.GetWorldNames(); }
    decltype(auto) GetEntrances(const std::string& world) { return worldDataHandler.GetEntrances(world); }
    decltype(auto) GetWorldBounds(const std::string& world) { return worldDataHandler.GetBounds(world); }
    decltype(auto) GetWorldCoordinates(const std::string& world) { return worldDataHandler.GetCoordinates(world); }
    decltype(auto) GetNeighbouringWorlds(const std::string& world) { return worldDataHandler.GetNeighbours(world); }
    decltype(auto) GetSaveName(const std::string& world) { return worldDataHandler.GetSaveName(world); }
    MusicID GetMusicID(const std::string& world) { return worldDataHandler.GetMusicID(world); }
    float GetNavigationButtonsOffset(const std::string& world) {
        return worldDataHandler.GetNavigationButtonsOffset(world);
    }
    bool GetIncludeInTeleportMenu(const std::string& world) { return worldDataHandler.GetIncludeInTeleportMenu(world); }

    Color GetUIAccentColor(const std::string& world) { return worldDataHandler.GetUIAccentColor(world); }
    Color GetUITextColor(const std::string& world) { return worldDataHandler.GetUITextColor(world); }
    Color GetUITextButtonColor(const std::string& world) { return worldDataHandler.GetUITextButtonColor(world); }
    Color GetObjectViewerBackgroundColor(const std::string& world) {
        return worldDataHandler.GetObjectViewerBackgroundColor(world);
    }
    Color GetZoomMenuBackgroundColor(const std::string& world) {
        return worldDataHandler.GetZoomMenuBackgroundColor(world);
    }
    void SetUIAccentColor(const std::string& world, Color color) { worldDataHandler.SetUIAccentColor(world, color); }
    void SetUITextColor(const std::string& world, Color color) { worldDataHandler.SetUITextColor(world, color); }
    void SetUITextButtonColor(const std::string& world, Color color) {
        worldDataHandler.SetUITextButtonColor(world, color);
    }

    EnvironmentType GetEnvironmentType(const std::string& world) { return worldDataHandler.GetEnvironmentType(world); }
    auto GetEnvironmentObject(EnvironmentType type) const { return environmentDataHandler.GetObject(type); }
    // The world handler turns the name into an environment type, and the environment handler turns
    // that type into the object.
    auto GetEnvironmentObjectByWorld(const std::string& world) {
        return GetEnvironmentObject(GetEnvironmentType(world));
    }

    /// The game's own worlds unless set before creation.
    std::shared_ptr<WorldData> worldData;
    // Filled from worldData in OnCreate; assigning another worldData afterwards does not rebuild
    // these lookups.
    WorldDataHandler worldDataHandler;
    // May be null, in which case OnCreate leaves environmentDataHandler as it was constructed.
    std::shared_ptr<EnvironmentData> environmentData;
    EnvironmentDataHandler environmentDataHandler;
    // Read when GetStartTile has no tile cached. As a described field it can be given another
    // value in the scene's data.
    int StartingTileID = 251;
    std::string StartingEpigraphID = "1A_HOUSE_SF_Bed.STORY";
    /// Of the first fade, also in a continued game.
    Color StartingEpigraphColor;

private:
    // Null until GetStartTile finds a tile or SetStartTile gives one.
    std::shared_ptr<TileData> _startTile;
};

}  // namespace game
