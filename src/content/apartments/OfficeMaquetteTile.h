#pragma once

#include "world/tiles/Tile.h"

namespace game {

class Item;

/// Revovav's office, whose model of the scheme falls apart for good once its socket is pulled.
class OfficeMaquetteTile : public Tile {
public:
    static void Describe(Type<OfficeMaquetteTile>& type);

    void OnCreate() override;
    void BreakMaquette();

    Ref<SceneObject> CleanMaquette;
    Ref<SceneObject> BrokenMaquette;
    Ref<Item> MaquetteZoomItem;
};

}  // namespace game
