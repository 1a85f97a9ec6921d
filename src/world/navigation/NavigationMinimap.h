#pragma once

#include "world/data/TileData.h"

namespace game {

class NavigationMinimapTile;

/// The small map of the current tile and those the player can walk to. It turns with the tile.
class NavigationMinimap : public Component {
public:
    static void Describe(Type<NavigationMinimap>& type);
    /// On foot; the map shows no portals.
    static bool CanMove(const TileDataPtr& tile, int direction);

    /// Takes the squares below the rotator.
    void OnLoaded() override;
    void OnCreate() override;
    void Update() override;

    void SetVisible(bool isVisible) { rotator->SetActive(isVisible); }
    /// Slides the squares one step in that direction; with -1 they cross-fade in place.
    void Move(int direction, const TileDataPtr& from, const TileDataPtr& to);
    /// Keeps each square's opacity.
    void SetColor(Color color);

    void ResetAll();
    /// One square serves every step of a rebuild that names its coordinate.
    NavigationMinimapTile& GetTileAtCoord(Coordinate coordinate);
    NavigationMinimapTile& GetAvailableTile();

    Ref<SceneObject> rotator;
    /// A rebuild needs up to eight.
    std::vector<Ref<NavigationMinimapTile>> tiles;

private:
    std::vector<Ref<NavigationMinimapTile>> availableTiles;
    std::map<Coordinate, Ref<NavigationMinimapTile>> tempTileDict;
};

}  // namespace game
