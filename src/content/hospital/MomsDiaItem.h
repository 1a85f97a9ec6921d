#pragma once

#include "items/Item.h"

namespace game {

class Balloon;
enum class ShowHideEvent;

/// The last slide, in the mother's room. Taking it ends the visit to the wing: Wren says what she sees, and the water
/// carries her back to the main hall. Left before she has said it, the room lets the ending go, as a restart does: the
/// shared viewer and balloon hide later elsewhere, and must not carry her off from there.
class MomsDiaItem : public Item {
public:
    static void Describe(Type<MomsDiaItem>& type);
    MomsDiaItem();

    void MarkAsTaken();
    void TakeDia();
    void ObjectViewerHideEvent(ShowHideEvent event);
    void DiaMonologueCloseEvent(ShowHideEvent event);
    void TilePhaseChange(TilePhase phase) override;

    std::string TextOnTakenRef;

private:
    void StopWaiting();

    Ref<Balloon> _monologue;
};

}  // namespace game
