#pragma once

#include "items/modules/Modules.h"
#include "items/zoom/ZoomContents.h"

namespace game {

/// What the close-up of a state shows, and what can be tapped in it.
class ModuleZoom : public Module, public ZoomContents {
public:
    static constexpr ModuleKind kKind = ModuleKind::Zoom;
    static void Describe(Type<ModuleZoom>& type);

    ModuleZoom() { AnimateContents = true; }

    /// Over `PossibleOrientations`.
    bool IsOrientationPrefered(int orientation, int& closest) const;
    /// Over `PrimaryOrientation`.
    bool IsOrientationPrimary(int orientation, int& closest) const;
    /// The side that the portrait close-up is seen from when the view has that orientation.
    int SideSeenFrom(int orientation) const;
    bool AnimatesBorderIn(Condition state) const { return HasAny(BorderAnimationConditions, state); }

    /// Half the height of what the window shows; 0 fits the item.
    float zoomSize = 1;
    float lightIntensity = 0.69f;
    /// The close-up closes for good when the item enters a state that this module does not belong to.
    bool hideWhenConditionChanges = false;
    Condition BorderAnimationConditions{};
    OrientationType PossibleOrientations = OrientationType::All;
    OrientationType PrimaryOrientation{};
};

}  // namespace game
