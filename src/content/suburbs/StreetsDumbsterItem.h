#pragma once

#include "items/Item.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class GarbageBinTile;

/// The dumpster. Each use opens or shuts it, and with it the way into the sewage for the beam.
class StreetsDumbsterItem : public Item {
public:
    static void Describe(Type<StreetsDumbsterItem>& type);

    /// Shows how it was left, without playing the change.
    void OnEnable() override;
    void TriggerAction() override;

    Ref<Animator> animator;
    Ref<GarbageBinTile> Tile;
};

}  // namespace game
