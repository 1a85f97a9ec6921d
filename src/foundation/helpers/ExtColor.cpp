/*
 * Glides a colour by running a tween on a helper object, which is created on first use and then
 * kept.
 */
#include "foundation/helpers/ExtColor.h"

#include "engine/tween/Tween.h"

namespace game {

constexpr float kBlinkTime = 0.3f;

void ExtColor::changeTo(Color target, float time) {
    if (!colorTweener) colorTweener = &SceneObject::Create("tweener");
    Tween::Value(colorTweener, color, target, time, Bind(this, &ExtColor::tweenUpdate));
}

void ExtColor::blink(Color target) {
    // The exchange stores the target at once and yields the old colour, which becomes the goal of
    // the glide.
    changeTo(std::exchange(color, target), kBlinkTime);
}

}  // namespace game
