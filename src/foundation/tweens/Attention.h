#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace game {

/// Puts the object at its resting scale and lets it throb a few times, to say "look here first".
inline Tween PulseForAttention(SceneObject& object, Vec3 restingScale) {
    constexpr float kSwell = 1.05f;
    constexpr float kSwellTime = 0.1f;
    constexpr int kPulses = 3;
    object.SetLocalScale(restingScale);
    return Tween::Scale(object, restingScale * kSwell, kSwellTime).Ease(Ease::InOutSine).PingPong(kPulses);
}

}  // namespace game
