#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class BasementControlBox;

/// One lever of the control box. It swings and clicks at every press, whether the box takes it or not.
class SwingControlButton : public Component {
public:
    static void Describe(Type<SwingControlButton>& type);

    void OnStart() override;
    void Update() override;

    void activate();

    Ref<BasementControlBox> Minigame;
    /// Tells the box the lever's colour.
    SceneEvent OnButtonPress;

private:
    Ref<Animator> _animator;
};

}  // namespace game
