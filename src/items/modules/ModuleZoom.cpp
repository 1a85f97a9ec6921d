/*
 * Answers which way a close-up may be turned, and from which side it is seen, by testing a view
 * orientation against the module's two orientation sets through the Orientations helpers.
 */
#include "items/modules/ModuleZoom.h"

#include "items/Item.h"
#include "items/Orientations.h"

namespace game {

REGISTER_COMPONENT(ModuleZoom);

void ModuleZoom::Describe(Type<ModuleZoom>& type) {
    type.Base<Module>()
        .Field("InteractionMode", &ModuleZoom::InteractionMode)
        .Field("zoomSize", &ModuleZoom::zoomSize)
        .Field("lightIntensity", &ModuleZoom::lightIntensity)
        .Field("hideWhenConditionChanges", &ModuleZoom::hideWhenConditionChanges)
        .Field("AnimateContents", &ModuleZoom::AnimateContents)
        .Field("BorderAnimationConditions", &ModuleZoom::BorderAnimationConditions)
        .Field("PossibleOrientations", &ModuleZoom::PossibleOrientations)
        .Field("PrimaryOrientation", &ModuleZoom::PrimaryOrientation)
        .Field("InteractableItem", &ModuleZoom::InteractableItem)
        .Field("InteractionAreas", &ModuleZoom::InteractionAreas);
}

bool ModuleZoom::IsOrientationPrefered(int orientation, int& closest) const {
    return Orientations::Prefers(PossibleOrientations, orientation, closest);
}

bool ModuleZoom::IsOrientationPrimary(int orientation, int& closest) const {
    const bool primary = Orientations::Allows(PrimaryOrientation, orientation);
    // -1 means that no turn is needed; otherwise `closest` is the first orientation of the primary
    // set.
    closest = primary ? -1 : Orientations::First(PrimaryOrientation);
    return primary;
}

// `closest` starts at -1, so the given orientation is kept unless IsOrientationPrefered names
// another. If it sets 2 for a view at 0, the answer is 2; if it leaves -1, the answer is 0.
int ModuleZoom::SideSeenFrom(int orientation) const {
    int closest = -1;
    IsOrientationPrefered(orientation, closest);
    return closest < 0 ? orientation : closest;
}

}  // namespace game
