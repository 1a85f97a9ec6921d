#pragma once

#include "foundation/Prelude.h"

namespace game {

enum class VerticalAlign { Top, Middle, Bottom };

enum class HorizontalAlign { Left, Center, Right };

/// Chooses a balloon's insets and font size.
enum class Size { xs, sm, md, lg, xl };

/// Insets from the four edges of a rectangle. Scene data lists them in this order.
struct BoxOffset {
    static BoxOffset FromYaml(const Yaml& node) {
        const Vec4 sides = node.AsVec4();
        return {sides[0], sides[1], sides[2], sides[3]};
    }

    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

/// The middle of a parent's top edge, its centre, or the middle of its bottom edge.
inline Vec2 AnchorOf(VerticalAlign align) {
    return {0.5f, align == VerticalAlign::Top ? 1 : align == VerticalAlign::Middle ? 0.5f : 0};
}

/// Whether the player is kept from using the tile and its close-ups just now.
bool AreLayoutActionsPrevented();

}  // namespace game
