/*
 * Tells whether an object may be interacted with by climbing through its parents; one enabled
 * group that is not interactable settles it as false.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Component>()
        .Shorthand("alpha")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    // A disabled group has no say, and the climb goes on past it.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace engine
