/*
 * Integer arithmetic on pixel regions whose Right and Top lie one past the last pixel.
 * Intersections and strips go through Between, which turns whatever has no area into the zero
 * rectangle, so that empty results compare equal.
 */
#pragma once

#include <algorithm>
#include <array>

namespace engine {

/// A rectangle of real pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect Between(int left, int bottom, int right, int top) {
        return right > left && top > bottom ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
    }

    int Right() const { return x + width; }
    int Top() const { return y + height; }
    int Area() const { return width * height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    PixelRect Intersection(const PixelRect& other) const {
        return Between(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                       std::min(Top(), other.Top()));
    }

    PixelRect Union(const PixelRect& other) const {
        // An empty rectangle must not stretch the result: without this, {0, 0, 0, 0} and {10, 10,
        // 5, 5} would give {0, 0, 15, 15}.
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
        return Between(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                       std::max(Top(), other.Top()));
    }

    /// The four strips, some perhaps empty, that are left when `inner` is cut out.
    std::array<PixelRect, 4> Around(const PixelRect& inner) const {
        // The bottom and top strips take the full width and the side ones only the height of
        // `inner`, so none overlap. `inner` must lie inside.
        return {Between(x, y, Right(), inner.y), Between(x, inner.Top(), Right(), Top()),
                Between(x, inner.y, inner.x, inner.Top()), Between(inner.Right(), inner.y, Right(), inner.Top())};
    }

    PixelRect Moved(int right, int up) const { return {x + right, y + up, width, height}; }
    bool Overlaps(const PixelRect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
