#pragma once

#include "foundation/Prelude.h"

namespace game {

class Item;
class Module;
class Tile;

/// Holds one world's tiles while they are not shown, and lists them, their items and their modules by id.
/// The world counts as loaded while its pool lives.
class TilePool : public Component {
public:
    static void Describe(Type<TilePool>& type);

    /// Lists the tiles below this object.
    void OnLoaded() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Initiate();
    /// An id that the pool lacks is an error.
    Ref<Tile> GetTile(int tileId) const;
    /// -1 when absent.
    int GetTileIndex(int tileId) const;
    bool ContainsTile(int tileId) const { return GetTileIndex(tileId) >= 0; }

    void Add(int tileId, SceneObject& tileObject);
    void AddItemsAndModules(SceneObject& tileObject);
    /// Destroys the tile.
    void Remove(int tileId);
    void RemoveItemsAndModulesOfTile(int tileId);

    std::string World;
    std::vector<int> TileIds;
    std::vector<Ref<SceneObject>> TileObjects;
    std::vector<int> ItemIds;
    std::vector<Ref<Item>> Items;
    std::vector<int> ModuleIds;
    std::vector<Ref<Module>> Modules;
};

}  // namespace game
