/*
 * Supplies the fader base with several graphics listed in scene data instead of a single one.
 */
#include "ui/overlays/MultipleGraphicsFader.h"

#include "engine/ui/Graphic.h"

namespace game {

REGISTER_COMPONENT(MultipleGraphicsFader);

void MultipleGraphicsFader::Describe(Type<MultipleGraphicsFader>& type) {
    type.Base<FaderBase>().Field("fadingGraphics", &MultipleGraphicsFader::fadingGraphics);
}

}  // namespace game
