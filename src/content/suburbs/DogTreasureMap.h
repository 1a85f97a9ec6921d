#pragma once

#include "items/Item.h"
#include "items/closeups/LayoutAnimationTrigger.h"

namespace game {

/// The child's map that the dog lies on, in the kennel's close-up. A click takes it, once.
class DogTreasureMapLayout : public LayoutAnimationTrigger {
public:
    static void Describe(Type<DogTreasureMapLayout>& type);

    /// A map already taken shows where it lay, and offers nothing.
    void OnEnable() override;
    void HandleClick() override;
    void OnObjectViewerEvent(ShowHideEvent e);

    static constexpr int kTreasureMapId = 30411;

    /// The item that is done with once the map is taken.
    int ZoomItemId = 0;

private:
    bool listening = false;
};

/// Where the map says the other bone is buried. Without the map it is only earth.
class BurriedBoneZoomItem : public Item {
public:
    static void Describe(Type<BurriedBoneZoomItem>& type);

    bool IsInspectPossible() override;
    /// Bound to an event of its modules.
    void CheckBurriedZoom();
};

}  // namespace game
