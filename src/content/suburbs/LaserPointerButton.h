#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

/// A spot in a close-up that shows a beam for as long as the player holds a drag on it.
class LaserPointerButton : public InputBehaviour {
public:
    static void Describe(Type<LaserPointerButton>& type);

    void HandleStartDrag() override;
    void HandleStopDrag() override;

    Ref<LineRenderer> Laser;
};

}  // namespace game
