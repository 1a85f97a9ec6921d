#pragma once

#include "items/Item.h"
#include "world/input/InputBehaviour.h"
#include "world/tiles/Tile.h"

namespace game {

class GenericTween;

/// The cable on the attic bed, one of the sign model's three clues.
class AtticCableOnBedItem : public Item {
public:
    static void Describe(Type<AtticCableOnBedItem>& type);

    void FlagAsSeen();
};

/// The painting in the attic that tears to show what is pencilled behind it, another clue.
class AtticTearablePaintingItem : public Item {
public:
    static void Describe(Type<AtticTearablePaintingItem>& type);

    void FlagAsTorn();
};

/// The attic door's handle in the viewer. Turned once, it shows the third clue.
class AtticDoorhandleLayout : public InputBehaviour {
public:
    static void Describe(Type<AtticDoorhandleLayout>& type);

    void OnEnable() override;
    void HandleClick() override;

    Ref<SceneObject> ClickableParticle;
    Ref<GenericTween> Tween;
};

/// The attic room: on the first visit the view turns to the gable and a door swings open by itself.
class AtticEnterRoomTile : public Tile {
public:
    static void Describe(Type<AtticEnterRoomTile>& type);

    void ReadyAfterArrival() override;
    bool IsBlockingInteractionWhileArriving() override { return HasTileMonologue() || GetVisitCount() == 1; }
    /// Bound to the end of the door's swing.
    void PlayTileMonologue();
    void OnEnterMonologueEvent(ShowHideEvent event);

    Ref<Item> DoorItem;
    std::string TileMonologueId = "APP_Attic_2B_EnterRoom.Cutscene";

private:
    void PlayDoorAnimation();
};

}  // namespace game
