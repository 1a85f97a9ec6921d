#pragma once

#include "items/Item.h"

namespace game {

/// A star globe in a room, as a close-up. Once its key has been taken its hatch stands open, in the room and so in the
/// close-up too.
class StarGlobeItem : public Item {
public:
    static void Describe(Type<StarGlobeItem>& type);

    void OnStateChange(Condition oldState, Condition newState) override;
    void HandleSaveAfter() override { ShowHatch(); }

    Ref<SceneObject> shutHatch;
    Ref<SceneObject> openHatch;

private:
    void ShowHatch();
};

}  // namespace game
