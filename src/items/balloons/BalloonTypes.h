#pragma once

namespace game {

enum class VerticalAlign { Top, Middle, Bottom };

enum class HorizontalAlign { Left, Center, Right };

/// Chooses a balloon's insets and font size.
enum class Size { xs, sm, md, lg, xl };

/// Insets from the four edges of a rectangle.
struct BoxOffset {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

}  // namespace game
