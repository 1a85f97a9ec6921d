/*
 * Supplies the shared fading code with a single graphic, looked up at load if none is set.
 */
#include "ui/overlays/Fader.h"

#include "engine/ui/Graphic.h"

namespace game {

REGISTER_COMPONENT(Fader);

void Fader::Describe(Type<Fader>& type) {
    type.Base<FaderBase>().Field("fader", &Fader::fader, Check::Required);
}

void Fader::OnLoaded() {
    if (!fader) fader = Object().Get<Graphic>();
}

}  // namespace game
