#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// A part of a viewer model that plays an animation when clicked, and may change the viewer's text.
class LayoutAnimationTrigger : public InputBehaviour {
public:
    static void Describe(Type<LayoutAnimationTrigger>& type);

    /// Restores the text and the collider of a trigger that has fired.
    void OnEnable() override;
    void HandleClick() override;
    bool isTriggered() const { return _isTriggered; }

    bool HasMultipleAnimations = false;
    bool DisableColliderAfterPlay = false;
    Ref<engine::Animator> Animator;
    Ref<SceneObject> BlinkingParticle;
    std::string TextIdAfterAnimation;
    bool OverrideCurrentText = true;

protected:
    bool _isTriggered = false;

private:
    void ShowText();
    void DisableSpentCollider();
};

}  // namespace game
