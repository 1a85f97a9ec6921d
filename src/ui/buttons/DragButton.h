#pragma once

#include "foundation/DirectionType.h"
#include "world/input/InputBehaviour.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// A knob that is dragged along one world axis and snaps to whole steps.
class DragButton : public InputBehaviour {
public:
    static void Describe(Type<DragButton>& type);

    void OnCreate() override;
    void HandleStartDrag() override;
    void Drag() override;

    void Initialize();
    /// Moves the knob to the step of `currentValue`.
    void SetPosition();
    /// The step nearest to a coordinate on the knob's axis.
    int ValueAt(float coordinate) const;

    float clampMin = 0;
    float clampMax = 0;
    DirectionType directionType = DirectionType::x;
    int min = 0;
    int max = 2;
    SceneEvent dragEvent;
    Ref<Camera> cam;
    int currentValue = 0;
    float TweeningSpeed = 0.25f;
    int oldValue = -1;

private:
    Vec3 PointerInWorld() const;

    Vec3 oriPosition{0};
    Vec3 inputPosition{0};
    float delta = 0;
    bool isInitialized = false;
};

}  // namespace game
