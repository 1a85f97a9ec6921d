#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Raises `onClick` when any graphic on or below its object is clicked.
class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    SceneEvent onClick;
};

}  // namespace engine
