#pragma once

#include "foundation/relays/AnimationObject.h"
#include "items/Item.h"

namespace game {

/// The bone hidden in the birdhouse: taking it leaves the birdhouse empty for good.
class BirdhouseDogboneItem : public Item {
public:
    static void Describe(Type<BirdhouseDogboneItem>& type) { type.Base<Item>(); }

    void CustomAction() override;
};

/// The clips of the garden tap and the bird table end in the close-ups of the hose and the seed box.
class GardenHoseAnimationObject : public AnimationObject {
public:
    static void Describe(Type<GardenHoseAnimationObject>& type);

    void ZoomOnHose() { ZoomOn(hose); }
    void ZoomOnBirdSeeds() { ZoomOn(birdseedbox); }

    Ref<Item> hose;
    Ref<Item> birdseedbox;

private:
    static void ZoomOn(Ref<Item> item);
};

/// A fire hydrant whose clip ends in the puppet's close-up, in portrait.
class FirehydrantItem : public Item {
public:
    static void Describe(Type<FirehydrantItem>& type);

    void OnAnimationEnd() override;

    Ref<Item> puppetZoomItem;
};

}  // namespace game
