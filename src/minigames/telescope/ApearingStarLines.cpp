/*
 * Measures in each Update how far a constellation lies off the camera's axis, and passes the
 * outcome to the animator and to IsShowing.
 */
#include "minigames/telescope/ApearingStarLines.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(ApearingStarLines);

void ApearingStarLines::Describe(Type<ApearingStarLines>& type) {
    type.Base<Component>()
        .Field("UsedCamera", &ApearingStarLines::UsedCamera, Check::Required)
        .Field("ConstellationTransform", &ApearingStarLines::ConstellationTransform, Check::Required)
        .Field("BiggestAngle", &ApearingStarLines::BiggestAngle);
}

void ApearingStarLines::OnStart() {
    _animator = &Object().Require<Animator>();
}

void ApearingStarLines::Update() {
    const SceneObject& eye = UsedCamera->Object();
    // Only the direction counts, not the distance. The limit is inclusive: at the default, exactly
    // 3 degrees still shows.
    _isShowing = Angle(eye.Forward(), ConstellationTransform->Position() - eye.Position()) <= BiggestAngle;
    _animator->SetBool("isShowing", _isShowing);
}

}  // namespace game
