#pragma once

#include "foundation/Prelude.h"

namespace game {

/// A colour that can glide to another.
class ExtColor : public Referable {
public:
    void changeTo(Color target, float time = 1);
    /// Jumps to `target` and glides back.
    void blink(Color target);

    Color color;
    /// The object that its tweens run on.
    Ref<SceneObject> colorTweener;

private:
    void tweenUpdate(Color value) { color = value; }
};

}  // namespace game
