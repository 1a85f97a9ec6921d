#pragma once

#include "core/environment/EndingLook.h"

namespace game {

struct EnvironmentObject;

/// The bathroom going dark around the player: its clip animates `darknessFader` from 0 to 1 between AnimationStart and
/// AnimationEnd, and the picture drains towards the endings' look while the stain closes in.
class BathroomAnimationObject : public Component {
public:
    static void Describe(Type<BathroomAnimationObject>& type);

    void Update() override;
    /// Ends the darkening cleanly when the player is taken away in the middle of it.
    void OnDisable() override { AnimationEnd(); }

    void AnimationStart();
    void AnimationEnd();

    /// From 0 to 1; written by the clip.
    float darknessFader = 0;
    /// How far the stain closes at the darkest.
    float vignetteSize = 0.7f;
    /// Said when the light has come back.
    std::string monologueTextId;
    bool isAnimating = false;

private:
    void ApplyTransition(float f);

    EndingLook look;
    /// The environment to return to.
    std::shared_ptr<EnvironmentObject> environmentBefore;
};

}  // namespace game
