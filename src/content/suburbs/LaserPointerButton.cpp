/*
 * Enables the line renderer when a drag starts and disables it when the drag stops. How the line
 * looks before the first drag is not set here.
 */
#include "content/suburbs/LaserPointerButton.h"

#include "engine/render/LineRenderer.h"

namespace game {

REGISTER_COMPONENT(LaserPointerButton);

void LaserPointerButton::Describe(Type<LaserPointerButton>& type) {
    type.Base<InputBehaviour>().Field("Laser", &LaserPointerButton::Laser, Check::Required);
}

void LaserPointerButton::HandleStartDrag() {
    Laser->SetEnabled(true);
}

void LaserPointerButton::HandleStopDrag() {
    Laser->SetEnabled(false);
}

}  // namespace game
