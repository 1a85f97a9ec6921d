#pragma once

#include "foundation/Prelude.h"

namespace game {

class Layout;
class Module;
class Tile;

/// The landscape layout of a tile that does not bring its own.
namespace DerivedLayout {

/// The modules that need a container: those of close-ups, and the interactions of the type `OBJECT`.
std::vector<Ref<Module>> OpenersOf(const Tile& tile);

/// Shares the openers out between the two sides of the room. Null when there are none.
Layout* Build(const Tile& tile, SceneObject& parent);

}  // namespace DerivedLayout

}  // namespace game
