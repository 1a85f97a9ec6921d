#pragma once

#include "items/InteractionObject.h"
#include "items/modules/Modules.h"

template <>
inline constexpr int engine::kLargestEnumerator<game::TriggerType> =
    static_cast<int>(game::TriggerType::NonInteractTrigger);

namespace game {

class Container;

/// Makes a state tappable and names its main interaction. A state has one.
class ModuleInteraction : public Module {
public:
    static constexpr ModuleKind kKind = ModuleKind::Interaction;
    static void Describe(Type<ModuleInteraction>& type);

    void Trigger() override { ForcePlay(false); }
    using Module::ForcePlay;
    /// Taps the item through the interaction controller.
    void ForcePlay(bool triggeredFromOtherItem) override;

    /// The current layout's container of that id; a negative id means this module's.
    Ref<Container> GetLayoutContainer(int id) const;
    bool IsOrientationPossible(int orientation) const;
    /// When it is not, `closest` becomes the orientation to turn to.
    bool IsOrientationPrefered(int orientation, int& closest) const;

    InteractionObject interactionObject;
    OrientationType possibleOrientation = OrientationType::All;
    OrientationType preferedOrientation = OrientationType::All;
    TriggerType triggerType = TriggerType::OnInteract;
    bool useObjectviewerAlt = false;
    int altObjectViewerId = 0;
    /// The item whose close-up opens when this pick-up is dragged out of the bar.
    int itemToZoomOnDragId = -1;
    int twinItemId = -1;
    int inventoryOverrideId = -1;
    bool disableAfterPickUp = true;
    bool startoutHidden = false;
    bool hideChildrenAfter = false;
    /// Whether the collider is on in this state.
    bool isDefaultActive = true;
    bool hasCustomAction = false;
    /// The tap only plays the modules, and stays pending until Item::TriggerMods.
    bool holdMainInteraction = false;
    std::string audioEvent;
    /// What a `PLACEHOLDER` accepts.
    int inventoryRefId = 0;
};

}  // namespace game
