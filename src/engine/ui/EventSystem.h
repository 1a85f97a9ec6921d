#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Graphic;

/// Hands each frame's pointer input to the interface, before any component updates.
namespace EventSystem {

/// Whether the pointer was over a graphic that takes it when this frame began.
bool IsPointerOverInterface();
/// The topmost graphic that takes the pointer at a screen point; null when there is none.
Graphic* Raycast(Vec2 screenPoint);

/// A press selects the Selectable under it, or nothing.
Ref<SceneObject> Selected();
void Select(Ref<SceneObject> object);

}  // namespace EventSystem

}  // namespace engine
