#pragma once

#include "content/apartments/ItemToDisable.h"
#include "world/tiles/Tile.h"

namespace game {

/// The hall that the tree grows through: it shows the phase that the scale model's pieces have reached, and what the
/// roots have swallowed stays out of reach.
class OvergrownTile : public Tile {
public:
    static void Describe(Type<OvergrownTile>& type);

    void ReadyBeforeArrival() override;

    Ref<SceneObject> Phase0Models;
    Ref<SceneObject> Phase1Models;
    Ref<SceneObject> Phase2Models;
    Ref<SceneObject> Phase3Models;
    std::vector<ItemToDisable> ItemsToDisable;
    std::vector<ItemToDisable> ZoomsToDisable;

private:
    void UpdateTreeModels();
    void DisableItems(int pieces);
};

}  // namespace game
