/*
 * Lays out a string for its rectangle, shrinks it if asked, and paints it. Each kind of query has
 * its own memo, so measuring the unwrapped width does not throw away the layout used for drawing.
 * Fields can be changed freely: Recall compares the inputs on each call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/drawing/Painter.h"

namespace engine {

REGISTER_COMPONENT(Text);

namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kFitTolerance = 0.5f;
// As the least scale, 1 keeps Recall from shrinking, so the room of 0 by 0 is not looked at.
const Vec3 kFullSize{0, 0, 1};

/// From the left and from the top, each 0 to 1.
Vec2 Fractions(TextAlign align) {
    // Relies on the order of TextAlign, three to a row: BottomLeft is 6, which gives (0, 2) / 2 =
    // (0, 1).
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace

FontRef FontRef::FromYaml(const Yaml& node) {
    const Font* font = Font::Find(node.AsString());
    if (!font) node.Fail("the font '" + node.AsString() + "' is not installed");
    return *font;
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Shorthand("text")
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("size", &Text::size)
        .Field("minSize", &Text::minSize)
        .Field("align", &Text::align)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("wrap", &Text::wrap);
}

float Text::PreferredWidth() const {
    return Recall(unwrapped_, Style(false), kFullSize).size.x;
}

float Text::PreferredHeight() const {
    return Recall(unshrunk_, Style(wrap), kFullSize).size.y;
}

const TextLayout& Text::Fitted() const {
    if (minSize <= 0 || minSize >= size) return Recall(unshrunk_, Style(wrap), kFullSize);
    return Recall(shrunk_, Style(wrap), Vec3(GetRect().Size(), minSize / size));
}

void Text::Paint(Painter& painter, const Rect& rect, Color tint) {
    if (text.empty()) return;
    const TextLayout& layout = Fitted();
    // Negative when the text is larger than its rectangle, so centred text spills evenly on both
    // sides.
    const Vec2 margin = (rect.Size() - layout.size) * Fractions(align);
    painter.DrawText(layout, {rect.x + margin.x, rect.Max().y - margin.y}, tint);
}

bool Text::Fits(const TextLayout& layout, Vec2 room) {
    return !layout.splitsWord && layout.size.x <= room.x + kFitTolerance && layout.size.y <= room.y + kFitTolerance;
}

TextStyle Text::Style(bool wrapped) const {
    TextStyle style{.font = &font.Get(), .size = size, .lineSpacing = lineSpacing, .alignment = Fractions(align).x};
    // A rectangle without width sets no wrap width.
    if (wrapped && GetRect().Width() > 0) style.wrapWidth = GetRect().Width();
    return style;
}

const TextLayout& Text::Recall(Memo& memo, const TextStyle& style, Vec3 limits) const {
    if (memo.style == style && memo.limits == limits && memo.text == text) return memo.layout;
    // Keeps the unshrunk style as the key, although the layout may be replaced by a smaller one
    // below; the next equal request then matches at once.
    memo = {text, style, limits, LayOutText(text, style)};
    for (TextStyle smaller = style; smaller.scale > limits.z && !Fits(memo.layout, limits);) {
        // The last try lands exactly on the limit: for 31 out of 32 the limit is 0.96875, so the
        // first step goes there and not to 0.96. The loop then ends, whether the text fits or not.
        smaller.scale = std::max(smaller.scale * kShrinkStep, limits.z);
        memo.layout = LayOutText(text, smaller);
    }
    return memo.layout;
}

}  // namespace engine
