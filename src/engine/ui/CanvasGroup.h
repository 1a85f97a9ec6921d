#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Fades or switches off everything on and below its object at once.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// Whether every group on and above the object is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    /// Multiplies down.
    float alpha = 1;
    /// When false the graphics still stop the pointer, but no handler hears of it.
    bool interactable = true;
    /// When false the pointer passes through.
    bool blocksRaycasts = true;
};

}  // namespace engine
