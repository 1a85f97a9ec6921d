#pragma once

#include "world/data/TileData.h"

namespace engine {
class Text;
}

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

    void SetVisible(bool isVisible);
    /// Slides the squares one step in that direction; with -1 they cross-fade in place.
    void Move(int direction, const TileDataPtr& from, const TileDataPtr& to);
    /// Keeps each square's opacity.
    void SetColor(Color color);

    void ResetAll();
    /// One square serves every step of a rebuild that names its coordinate.
    NavigationMinimapTile& GetTileAtCoord(Coordinate coordinate);
    NavigationMinimapTile& GetAvailableTile();

    /// Where the player stands, in pixels from the bottom left: the names beside the map, or an empty rectangle.
    Rect NamesArea() const;

    Ref<SceneObject> rotator;
    /// Optional: the names of the place and of the spot, beside the map, each one line.
    Ref<engine::Text> placeName;
    Ref<engine::Text> spotName;
    /// A rebuild needs up to eight.
    std::vector<Ref<NavigationMinimapTile>> tiles;

private:
    void ShowNames();

    std::vector<Ref<NavigationMinimapTile>> availableTiles;
    std::map<Coordinate, Ref<NavigationMinimapTile>> tempTileDict;
    /// The names' sizes as written, for landscape.
    std::array<float, 2> authoredSizes{};
    float namesScale = 0;
};

}  // namespace game
