#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// Lets background layers follow a scrolled rectangle up and down.
class FollowScrollBackground : public Component {
public:
    static void Describe(Type<FollowScrollBackground>& type);

    void Update() override;

    Ref<RectTransform> toFollow;
    std::vector<Ref<SceneObject>> followers;
    float scale = 1;
};

/// Shifts background layers sideways as the device is tilted.
class GyroParalaxBackground : public Component {
public:
    static void Describe(Type<GyroParalaxBackground>& type);

    void Update() override;

    float moveDistance = 0;
    float deltaAngleToReactTo = 60;
    std::vector<Ref<SceneObject>> transformsToMove;

private:
    float currentPos = 0;
    std::optional<float> lastRot;
    /// In degrees a second.
    float dampedSpeed = 0;
};

}  // namespace game
