#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The one screen size the game sees for the whole run, whatever the window does. The origin is bottom left.
class Screen {
public:
    static int Width() { return size_.x; }
    static int Height() { return size_.y; }
    static Vec2 Size() { return Vec2(size_); }
    static float Aspect() { return Size().x / Size().y; }
    static void SetSize(IVec2 size) { size_ = size; }

private:
    static inline IVec2 size_{1280, 720};
};

}  // namespace engine
