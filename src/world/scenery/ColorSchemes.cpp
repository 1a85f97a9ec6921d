/*
 * Holds the colour schemes in one shared table, filled on first use, and looks them up by type.
 */
#include "world/scenery/ColorSchemes.h"

namespace game {

const ColorScheme* ColorSchemes::GetScheme(ColorSchemeType type) {
    const auto& schemes = Instance().allSchemes;
    const auto found = schemes.find(type);
    // A type without an entry gives null, so the caller must test the result. Otherwise the
    // pointer refers to the shared table itself, not to a copy.
    return found == schemes.end() ? nullptr : &found->second;
}

ColorSchemes& ColorSchemes::Instance() {
    static ColorSchemes instance;
    if (instance.allSchemes.empty()) instance.Initiate();
    return instance;
}

void ColorSchemes::Initiate() {
    allSchemes[ColorSchemeType::Orange] = {
        ColorSchemeType::Orange,
        C(99, 147, 153),
        {C(88, 133, 136), C(65, 105, 113), C(24, 47, 56), C(8, 26, 39), C(7, 21, 32)}};
}

}  // namespace game
