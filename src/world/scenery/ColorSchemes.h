#pragma once

#include "foundation/Prelude.h"

namespace game {

enum class ColorSchemeType { Orange, Green };

/// The colours of a layered background.
struct ColorScheme {
    ColorSchemeType type = ColorSchemeType::Orange;
    /// What the camera clears to.
    Color color;
    /// One for each layer, from the farthest.
    std::vector<Color> colors;
};

/// The built-in colour schemes.
class ColorSchemes {
public:
    /// Null for a type without a scheme.
    static const ColorScheme* GetScheme(ColorSchemeType type);
    /// From channels of 0 to 255.
    static Color C(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

private:
    static ColorSchemes& Instance();
    void Initiate();

    std::map<ColorSchemeType, ColorScheme> allSchemes;
};

}  // namespace game
