/*
 * Paints the stroke in the background colour of the environment's camera when the accent colour is
 * in use, then lets RegularButton do its own colouring.
 */
#include "ui/buttons/StrokeButton.h"

#include "core/environment/EnvironmentManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(StrokeButton);

void StrokeButton::Describe(Type<StrokeButton>& type) {
    type.Base<RegularButton>().Field("stroke", &StrokeButton::stroke, Check::Required);
}

void StrokeButton::ChangeColor() {
    if (usesAccentColor) stroke->color = EnvironmentManager::Instance()->cam->backgroundColor;
    RegularButton::ChangeColor();
}

}  // namespace game
