/*
 * Lays out UTF-8 text with size tags as positioned glyphs. ReadMarkup gives each character a font
 * and a size, LayOutText cuts the result at newlines, ShapeParagraph turns each piece into glyphs,
 * and Typesetter breaks these into lines and stacks them. Alignment waits for Finish, because it
 * needs the width of the widest line. The top of the text is y = 0 and glyph positions go negative
 * downwards, while the layout's height grows as a positive number.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

namespace engine {

namespace {

constexpr float kLineHeight = 1.3f;
/// A text must still fit a box made from its own measured width.
constexpr float kWrapTolerance = 1.0001f;
constexpr std::u32string_view kBreakAfter = U" -\u2013\u2014";
constexpr std::u32string_view kSizeOpen = U"<size=";
constexpr std::u32string_view kSizeClose = U"</size>";

struct Character {
    char32_t code;
    const Font* font;
    float size;
};

// Joins a shaped glyph, measured in ems, with the first character it stands for, whose size scales
// it and whose code decides about spaces and breaks.
struct Glyph {
    Character character;
    ShapedGlyph shape;

    float Advance() const { return shape.advance * character.size; }
    bool IsSpace() const { return character.code == ' '; }
    bool AllowsBreakAfter() const { return kBreakAfter.find(character.code) != kBreakAfter.npos; }
};

Character Resolve(char32_t code, const Font& font, float size) {
    if (code == '\t') code = ' ';
    // A newline needs no glyph: LayOutText cuts the text there and never shapes it.
    if (code == '\n' || font.Has(code)) return {code, &font, size};
    const Font& fallback = Font::Default();
    return {fallback.Has(code) ? code : kReplacementMark, &fallback, size};
}

/// Takes a `<size=N>` off the front of the text.
std::optional<float> TakeSizeTag(std::u32string_view& text) {
    if (!text.starts_with(kSizeOpen)) return {};
    const size_t end = text.find('>');
    if (end == text.npos) return {};
    const std::string digits = EncodeUtf8(text.substr(kSizeOpen.size(), end - kSizeOpen.size()));
    int size = 0;
    const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // The whole of the tag's value must be a positive number. "<size=24>" is taken, while
    // "<size=0>" and "<size=12px>" leave the text untouched, so ReadMarkup passes them on as
    // ordinary characters.
    if (error != std::errc{} || rest != digits.data() + digits.size() || size <= 0) return {};
    text.remove_prefix(end + 1);
    return static_cast<float>(size);
}

std::vector<Character> ReadMarkup(std::u32string_view text, const TextStyle& style) {
    std::vector<Character> characters;
    // A stack of open sizes with the style's own at the bottom, which is never popped; a closing
    // tag with nothing open is therefore shown as text. In "<size=30>a<size=10>b</size>c" the
    // letters get 30, 10 and 30.
    std::vector<float> sizes{style.size};
    while (!text.empty()) {
        if (const std::optional<float> size = TakeSizeTag(text)) {
            sizes.push_back(*size);
        } else if (sizes.size() > 1 && text.starts_with(kSizeClose)) {
            sizes.pop_back();
            text.remove_prefix(kSizeClose.size());
        } else {
            // The style's scale applies to sizes from tags as well. Carriage returns are dropped,
            // so "\r\n" breaks a line just as "\n" does.
            if (text[0] != '\r') characters.push_back(Resolve(text[0], *style.font, sizes.back() * style.scale));
            text.remove_prefix(1);
        }
    }
    return characters;
}

std::vector<Glyph> ShapeParagraph(std::span<const Character> characters) {
    std::vector<Glyph> glyphs;
    while (!characters.empty()) {
        const Character& first = characters[0];
        std::u32string run;
        for (const Character& character : characters) {
            // A run ends where font or size changes, so kerning and ligatures do not reach across
            // such a change.
            if (character.font != first.font || character.size != first.size) break;
            run += character.code;
        }
        // shape.character counts from the start of the run, which is also where `characters`
        // starts until the next statement cuts the run off.
        for (const ShapedGlyph& shape : first.font->Shape(run)) glyphs.push_back({characters[shape.character], shape});
        characters = characters.subspan(run.size());
    }
    return glyphs;
}

/// Stacks lines into a layout.
class Typesetter {
public:
    explicit Typesetter(const TextStyle& style) : style_(style) {}

    void AddParagraph(std::span<const Glyph> glyphs, float sizeWhenEmpty) {
        // The body runs at least once, so an empty paragraph still adds a blank line. For glyphs
        // that are not empty the length is at least 1, so the loop ends.
        do {
            const size_t length = KeepingCompany(glyphs, FittingLength(glyphs));
            AddLine(glyphs.first(length), sizeWhenEmpty);
            glyphs = glyphs.subspan(length);
        } while (!glyphs.empty());
    }

    TextLayout Finish() {
        for (const Line& line : lines_) {
            // Alignment 0 keeps lines at the left, 0.5 centres them and 1 moves them right: a line
            // of 60 in a layout of 100 moves by 20 when centred.
            const float indent = (layout_.size.x - line.width) * style_.alignment;
            for (size_t i = line.first; i < line.end; ++i) layout_.glyphs[i].position.x += indent;
        }
        layout_.lineCount = static_cast<int>(lines_.size());
        return std::move(layout_);
    }

private:
    struct Line {
        size_t first;
        size_t end;
        float width;
    };

    size_t FittingLength(std::span<const Glyph> glyphs) {
        float width = 0;
        size_t lastBreak = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            width += glyphs[i].Advance();
            // Spaces may hang over the edge, and a first glyph is accepted however wide. With
            // advances of 10 and a width of 35, "ab cde" overflows at the c and breaks after the
            // space.
            if (i > 0 && !glyphs[i].IsSpace() && width > style_.wrapWidth * kWrapTolerance) {
                // No break was seen on this line, so it is cut inside a word, and the layout says
                // so.
                layout_.splitsWord |= lastBreak == 0;
                return lastBreak > 0 ? lastBreak : i;
            }
            if (glyphs[i].AllowsBreakAfter()) lastBreak = i + 1;
        }
        return glyphs.size();
    }

    /// Where a paragraph's next to last line would leave one word alone on the last, it hands that word its own last
    /// word, if the last line can take both.
    size_t KeepingCompany(std::span<const Glyph> glyphs, size_t length) const {
        if (length == glyphs.size()) return length;
        const std::span<const Glyph> rest = glyphs.subspan(length);
        // Goes on only if the rest is the last line and a single word.
        if (!Fits(rest) || HasBreak(rest)) return length;
        // The last break before the line's last letter.
        size_t earlier = length;
        while (earlier > 0 && glyphs[earlier - 1].IsSpace()) --earlier;
        // Steps over the line's last letter, so that a hyphen ending the line is not itself found
        // as the break.
        if (earlier > 0) --earlier;
        while (earlier > 0 && !(glyphs[earlier - 1].AllowsBreakAfter() && HasInk(glyphs.first(earlier)))) --earlier;
        // With "aa bb " on this line and "cc" left over, the search stops after "aa ", so the last
        // line becomes "bb cc". Without an earlier break, or if both words do not fit, the line
        // stays as it was.
        return earlier > 0 && Fits(glyphs.subspan(earlier)) ? earlier : length;
    }

    bool Fits(std::span<const Glyph> glyphs) const {
        float width = 0, inked = 0;
        for (const Glyph& glyph : glyphs) {
            width += glyph.Advance();
            // Trailing spaces do not count towards the width, as in FittingLength.
            if (!glyph.IsSpace()) inked = width;
        }
        return inked <= style_.wrapWidth * kWrapTolerance;
    }

    /// A place to break before its last letter.
    static bool HasBreak(std::span<const Glyph> glyphs) {
        while (!glyphs.empty() && glyphs.back().IsSpace()) glyphs = glyphs.first(glyphs.size() - 1);
        return std::ranges::any_of(glyphs.first(glyphs.empty() ? 0 : glyphs.size() - 1), &Glyph::AllowsBreakAfter);
    }

    static bool HasInk(std::span<const Glyph> glyphs) {
        return std::ranges::any_of(glyphs, [](const Glyph& glyph) { return !glyph.IsSpace(); });
    }

    void AddLine(std::span<const Glyph> glyphs, float sizeWhenEmpty) {
        float size = glyphs.empty() ? sizeWhenEmpty : 0;
        for (const Glyph& glyph : glyphs) size = std::max(size, glyph.character.size);
        // The largest glyph sets the height. At size 20 with a cap height of 0.7 the line is 26
        // high and the baseline 20 below its top, so capitals have 6 above and 6 below them.
        const float height = size * kLineHeight;
        if (!lines_.empty()) layout_.size.y += height * (style_.lineSpacing - 1);
        // Capitals sit in the middle of the line, so that a centred label looks centred in any font.
        const float baseline = -layout_.size.y - (height + style_.font->CapHeight() * size) / 2;

        Line line{layout_.glyphs.size(), 0, 0};
        float pen = 0;
        for (const Glyph& glyph : glyphs) {
            const glm::vec2 position = glm::vec2(pen, baseline) + glyph.shape.offset * glyph.character.size;
            pen += glyph.Advance();
            // Spaces move the pen but are not stored, and the line's width ends at its last
            // visible glyph, so trailing spaces do not disturb the alignment.
            if (glyph.IsSpace()) continue;
            layout_.glyphs.push_back({glyph.character.font, glyph.shape.glyph, glyph.character.size, position});
            line.width = pen;
        }
        line.end = layout_.glyphs.size();
        lines_.push_back(line);
        layout_.size = {std::max(layout_.size.x, line.width), layout_.size.y + height};
    }

    // Kept by reference, so the style must outlive the Typesetter.
    const TextStyle& style_;
    TextLayout layout_;
    std::vector<Line> lines_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
    const std::vector<Character> characters = ReadMarkup(DecodeUtf8(text), style);
    Typesetter typesetter(style);
    for (auto start = characters.begin();;) {
        const auto end = std::ranges::find(start, characters.end(), U'\n', &Character::code);
        const bool isLast = end == characters.end();
        // A blank line takes the size in force at the newline that ends it; the last paragraph has
        // no newline and takes the style's. Empty text thus gives one blank line, and "a\n" gives
        // two lines.
        typesetter.AddParagraph(ShapeParagraph({start, end}), isLast ? style.size * style.scale : end->size);
        if (isLast) return typesetter.Finish();
        start = end + 1;
    }
}

}  // namespace engine
