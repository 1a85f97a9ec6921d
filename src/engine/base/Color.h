#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A colour as it is written down: sRGB channels and straight alpha, each 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From six or eight hexadecimal digits.
    static std::optional<Color> FromHex(std::string_view digits);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 AsVec4() const { return {r, g, b, a}; }
    /// In linear light; alpha is unchanged.
    Vec4 Linear() const;

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// The named colours of assets/palette.yaml (`name: rrggbb`), with white, black and clear. Any thread may ask.
namespace Palette {
std::optional<Color> Find(std::string_view name);
std::vector<std::string> Names();
}  // namespace Palette

}  // namespace engine
