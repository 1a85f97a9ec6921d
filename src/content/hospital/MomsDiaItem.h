#pragma once

#include "items/Item.h"

namespace game {

class Balloon;
enum class ShowHideEvent;

/// The last slide, in the mother's room. Taking it ends the visit to the wing: Wren says what she sees, and the water
/// carries her back to the main hall.
class MomsDiaItem : public Item {
public:
    static void Describe(Type<MomsDiaItem>& type);

    void MarkAsTaken();
    void TakeDia();
    void ObjectViewerHideEvent(ShowHideEvent event);
    void DiaMonologueCloseEvent(ShowHideEvent event);

    std::string TextOnTakenRef;

private:
    Ref<Balloon> _monologue;
};

}  // namespace game
