#pragma once

#include "ui/acts/ActStartTile.h"

namespace game {

class Item;
enum class ShowHideEvent;

/// The hospital's entrance, where the act begins: on the first visit the doors swing shut behind her.
class HospMainEntranceTile : public ActStartTile {
public:
    static constexpr float kShakeIntensity = 0.025f;
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kMonologueDelay = 0.5f;

    static void Describe(Type<HospMainEntranceTile>& type);

    void ReadyAfterArrival() override;
    void ActScreenCallback() override;
    bool IsBlockingInteractionWhileArriving() override;

    void PlayDoorAnimation();
    /// The door's clip calls it at its end.
    void HandleDoorAnimationEnd();
    void PlayTileMonologue();
    void HideTileMonoEvemt(ShowHideEvent event);

    Ref<Item> DoorItem;
    std::string TileMonologueId = "Entrance.doorsShut";

private:
    void TurnToTheDoor();

    Ref<Balloon> _monologue;
};

}  // namespace game
