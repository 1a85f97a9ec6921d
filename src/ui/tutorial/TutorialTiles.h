#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// The first tile after the bed. It behaves as any other.
class TutorialFirstTile : public Tile {
public:
    static void Describe(Type<TutorialFirstTile>& type);
};

/// A further tile of the first room. It behaves as any other.
class TutorialLoop1 : public Tile {
public:
    static void Describe(Type<TutorialLoop1>& type);
};

}  // namespace game
