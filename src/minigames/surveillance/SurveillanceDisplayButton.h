#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class SurveillanceDisplay;

/// A digit key of the monitor's keypad.
class SurveillanceDisplayButton : public InputBehaviour {
public:
    static void Describe(Type<SurveillanceDisplayButton>& type);

    void OnCreate() override;
    void OnStart() override;
    void HandleClick() override { HandleInput(); }
    void HandleInput();
    void HandleMouseEnter() override;
    void HandleMouseExit() override;

    Ref<SurveillanceDisplay> DisplayMinigame;
    int Number = 0;
    std::string PressSound;
    /// Optional; shown while the pointer is over the key.
    Ref<SceneObject> selectBorder;

private:
    Ref<Animator> _animator;
    bool _isHovered = false;
};

}  // namespace game
