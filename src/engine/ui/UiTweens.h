#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Tweens of interface values. Each runs on the component's own object, so `Tween::Cancel(object)` stops it.
namespace UiTweens {

Tween Alpha(Graphic& graphic, float to, float seconds);
Tween Alpha(CanvasGroup& group, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);

/// These change the anchored position.
Tween Move(RectTransform& rect, Vec2 to, float seconds);
Tween MoveX(RectTransform& rect, float to, float seconds);
Tween MoveY(RectTransform& rect, float to, float seconds);
/// Changes the size delta.
Tween Size(RectTransform& rect, Vec2 to, float seconds);

}  // namespace UiTweens

}  // namespace engine
