#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// A tile of the last act, on which the water stain stays partly closed.
class TreehouseTile : public Tile {
public:
    /// Seconds for the stain to come from nothing, and from any other value.
    static constexpr float s_vignetteSpawnTime = 3;
    static constexpr float s_vignetteTransitionTime = 2;

    static void Describe(Type<TreehouseTile>& type);

    void ReadyAfterArrival() override;
    void ReadyAfterDeparture() override;

    float VignetteValue = 0.75f;
};

/// Where the river ends. On the first visit it faces orientation 2.
class TreehouseEntranceTile : public TreehouseTile {
public:
    static void Describe(Type<TreehouseEntranceTile>& type) { type.Base<TreehouseTile>(); }

    void ReadyBetweenArrival() override;
};

}  // namespace game
