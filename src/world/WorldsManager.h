#pragma once

#include "world/data/TileData.h"

namespace game {

class Item;
class Layout;
class LayoutPool;
class Module;
class Tile;
class TilePool;

/// Keeps the player's world and its neighbours loaded, and finds what they hold by id.
class WorldsManager : public Component, public SceneSingleton<WorldsManager> {
public:
    static void Describe(Type<WorldsManager>& type);

    void OnCreate() override;
    void Update() override;

    /// Asks for the scenes of that world and its neighbours, and lets all others go. The world comes after this frame,
    /// and each neighbour in a frame of its own once it is prepared.
    void SyncWorldScenes(const std::string& worldName, bool unloadUnusedAssets);
    /// Loads the world inside the call when it is not there yet.
    void FinishLoading(const std::string& worldName);
    /// Loads inside the call the neighbours that still wait for their preparation.
    void FinishAwaited();

    void AddTilePool(const std::string& worldName, Ref<TilePool> tilePool);
    void RemoveTilePool(const std::string& worldName);
    void AddLayoutPool(const std::string& worldName, Ref<LayoutPool> layoutPool);
    void RemoveLayoutPool(const std::string& worldName);

    /// All of these are empty when no loaded world has what is asked for.
    Ref<TilePool> GetTilePool(const TileDataPtr& tileData) const;
    Ref<Tile> GetTile(const TileDataPtr& tileData) const;
    Ref<Tile> GetTileById(int tileId) const;
    Ref<Item> GetItemById(int itemId) const;
    Ref<Module> GetModuleById(int moduleId) const;
    Ref<Layout> GetLayoutById(int layoutId) const;
    Ref<LayoutPool> GetLayoutPool(int layoutId) const;

private:
    void Load(const std::string& worldName);
    void OnScenesUnloaded(const std::string& scene);

    std::map<std::string, Ref<TilePool>> _tilePools;
    std::map<std::string, Ref<LayoutPool>> _layoutPools;
    /// The latest load of each world, so that one on its way is not asked for twice.
    std::map<std::string, std::shared_ptr<SceneOperation>> _loads;
    /// Neighbours that wait for their preparation, so that no frame waits for it.
    std::vector<std::string> _awaited;
    std::string _currentlySyncedWorld;
    int _unloadedWorldCount = 0;
    int _worldsToUnloadCount = 0;
};

}  // namespace game
