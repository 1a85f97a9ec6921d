#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

/// Lights a constellation's lines while the telescope points at it.
class ApearingStarLines : public Component {
public:
    static void Describe(Type<ApearingStarLines>& type);

    void OnStart() override;
    void Update() override;

    bool IsShowing() const { return _isShowing; }

    Ref<Camera> UsedCamera;
    Ref<SceneObject> ConstellationTransform;
    /// Degrees off the camera's axis.
    float BiggestAngle = 3;

private:
    Ref<Animator> _animator;
    bool _isShowing = false;
};

}  // namespace game
