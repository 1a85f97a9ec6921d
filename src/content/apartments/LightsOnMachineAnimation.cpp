/*
 * Sets the machine's trigger when the component is enabled or Play is called by its registered
 * name, provided that the save says the basement light is on.
 */
#include "content/apartments/LightsOnMachineAnimation.h"

#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"

namespace game {

REGISTER_COMPONENT(LightsOnMachineAnimation);

void LightsOnMachineAnimation::Describe(Type<LightsOnMachineAnimation>& type) {
    type.Base<Component>().Method("Play", &LightsOnMachineAnimation::Play);
}

void LightsOnMachineAnimation::OnCreate() {
    _animator = Object().Get<Animator>();
}

void LightsOnMachineAnimation::Play() {
    if (!ApartmentsSave().IsBasementLightOn) return;
    // Covers a Play that comes before OnCreate has filled the reference.
    if (!_animator) _animator = Object().Get<Animator>();
    if (_animator) _animator->SetTrigger("mainTrigger");
}

}  // namespace game
