/*
 * Ties each camera object's active state to one requirement owned by the
 * PossibleInteractionManager. The base class subscribes once on creation, and the subclasses
 * differ only in the requirement they return.
 */
#include "core/camera/CameraActivator.h"

#include "world/rules/PossibleInteractionManager.h"

namespace game {

REGISTER_COMPONENT(WorldCameraActivator);
REGISTER_COMPONENT(UI3DCameraActivator);
REGISTER_COMPONENT(BottomUICameraActivator);

void CameraActivator::Describe(Type<CameraActivator>& type) {
    type.Base<Component>();
}

void CameraActivator::OnCreate() {
    // The manager must already exist, since the override fetches the requirement from it right
    // here.
    GetCameraEnabledRequirement().Follow(this, &CameraActivator::OnChangeVisible);
}

Requirement& WorldCameraActivator::GetCameraEnabledRequirement() const {
    return PossibleInteractionManager::Instance()->IsWorldCameraEnabled;
}

Requirement& UI3DCameraActivator::GetCameraEnabledRequirement() const {
    return PossibleInteractionManager::Instance()->IsUI3DCameraEnabled;
}

Requirement& BottomUICameraActivator::GetCameraEnabledRequirement() const {
    return PossibleInteractionManager::Instance()->IsBottomUICameraEnabled;
}

}  // namespace game
