#pragma once

#include "world/data/TileData.h"
#include "world/transitions/CachedTransformBehaviour.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Tile;

/// One of the two slots in which tiles are shown. It takes a tile from its pool and passes the phases on to it.
class TileHandler : public CachedTransformBehaviour {
public:
    static void Describe(Type<TileHandler>& type);

    void OnCreate() override;
    void Initiate() { Object().SetActive(true); }

    void Build(TileDataPtr data, bool removeUnusedAssets);
    void ClearTile();
    void BuildTile(bool removeUnusedAssets);
    void SetBackground(float floorPositionY, bool usesBackground);

    /// These do nothing to an empty slot.
    void SetForDeparture();
    void ReadyBetweenMove();
    void ReadyAfterMove(float delay = 0);
    void Ready();
    void DeactivateAfterMove();

    Ref<Tile> tile;
    Ref<MeshRenderer> Shadow;
    Ref<MeshRenderer> BackGroundPlane;
    TileDataPtr tileData;
};

}  // namespace game
