#pragma once

#include "items/Item.h"

namespace game {

/// The street mirror by the school gate. Mended (out of DEFAULT), it turns the beam towards the car, and shows so at
/// once.
class StreetsMirrorItem : public Item {
public:
    static void Describe(Type<StreetsMirrorItem>& type);

    void OnStateChange(Condition oldState, Condition newState) override;
    /// A refused drop is answered as a tap is: with what the mirror waits for, or what it wants.
    void DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) override;

    /// The beam that runs on past it, and the one it turns.
    Ref<SceneObject> laser;
    std::vector<Ref<SceneObject>> deflectedLasers;
};

}  // namespace game
