#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// A bar that slides in from one edge of the screen.
class BorderFader : public Component {
public:
    enum class Direction { TOP, BOTTOM, LEFT, RIGHT };

    static void Describe(Type<BorderFader>& type);

    float Current() const { return current; }
    /// 0 is outside the screen, 1 fully in.
    void SetCurrent(float value);
    void SetWidth(float width);

    Ref<RectTransform> rect;
    Direction direction = Direction::TOP;

private:
    float current = 0;
};

}  // namespace game
