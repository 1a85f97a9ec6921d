#pragma once

#include "world/input/InputBehaviour.h"

namespace game {

/// A collider that raises an event when it is clicked.
class ClickButton : public InputBehaviour {
public:
    static void Describe(Type<ClickButton>& type);

    void HandleClick() override { Invoke(); }
    void Invoke() override { clickEvent.Raise(); }

    SceneEvent clickEvent;
};

}  // namespace game
