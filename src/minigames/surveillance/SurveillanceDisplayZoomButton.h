#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class SurveillanceDisplay;

/// Enlarges the monitor's picture, or sets it back.
class SurveillanceDisplayZoomButton : public InputBehaviour {
public:
    static void Describe(Type<SurveillanceDisplayZoomButton>& type);

    void OnStart() override;
    void HandleClick() override;
    void HandleMouseEnter() override { ++DisplayMinigame->ClickablesUnderCursor; }
    void HandleMouseExit() override;

    Ref<SurveillanceDisplay> DisplayMinigame;
    bool ZoomIn = true;

private:
    Ref<Animator> _animator;
};

}  // namespace game
