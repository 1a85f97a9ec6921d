/*
 * Turns hexadecimal text into colours and answers lookups by name. The table of names is built
 * once, on first use, from three built-in colours and the palette asset if there is one. Both
 * Palette functions read that table, so a palette defined after the first lookup has no effect.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <map>

#include "engine/base/Assets.h"

namespace engine {
namespace {

const std::map<std::string, Color, std::less<>>& NamedColors() {
    static const auto colors = [] {
        std::map<std::string, Color, std::less<>> named{
            {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}};
        if (!Assets::Exists("palette")) return named;
        for (const auto& [name, value] : Assets::LoadRaw("palette").Entries()) {
            const auto color = Color::FromHex(value.AsString());
            if (!color) value.Fail("expected six or eight hexadecimal digits");
            // Assigning rather than inserting lets the asset redefine white, black or clear.
            named[name] = *color;
        }
        return named;
    }();
    return colors;
}

float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

// Six digits gain an opaque alpha: "ff8000" becomes 0xff8000ff, so red is 255 / 255 = 1 and blue
// is 0. Any other length gives nothing, and so does a stray character, because parsing must reach
// the end of the text.
std::optional<Color> Color::FromHex(std::string_view digits) {
    if (digits.starts_with('#')) digits.remove_prefix(1);
    if (digits.size() != 6 && digits.size() != 8) return {};
    uint32_t rgba = 0;
    if (std::from_chars(digits.begin(), digits.end(), rgba, 16).ptr != digits.end()) return {};
    if (digits.size() == 6) rgba = rgba << 8 | 0xff;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Vec4 Color::Linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

std::optional<Color> Palette::Find(std::string_view name) {
    const auto found = NamedColors().find(name);
    return found == NamedColors().end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Palette::Names() {
    std::vector<std::string> names;
    for (const auto& [name, color] : NamedColors()) names.push_back(name);
    return names;
}

}  // namespace engine
