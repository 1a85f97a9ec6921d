#pragma once

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"

namespace game {

class InteractableItem;
class Item;
class MeshObject;

/// What an item's scene data may leave out. docs/authoring.md gives the rules.
namespace ItemDerivation {

/// Lists and numbers the modules, and derives the states, the collider, the focus and what the close-ups reach.
void Complete(Item& item);

/// Finds or makes the MeshObject and the collider through which taps reach the object.
Ref<MeshObject> MakeTappable(InteractableItem& owner, ColliderType shape = ColliderType::BOX);

}  // namespace ItemDerivation

}  // namespace game
