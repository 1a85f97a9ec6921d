/*
 * Tests the way from bytes to drawn shapes: decoding UTF-8, laying out lines, turning letters into
 * polygons and filling vector paths. Wrap widths are measured from sample words with WidthOf, so
 * the line tests do not depend on a font's exact figures. Drawn shapes are judged by their area,
 * which AreaOf sums from the pixels and the tests compare with plain geometry.
 */
#include "engine/text/TextOutline.h"
#include "engine/text/Utf8.h"
#include "engine/text/VectorPath.h"

#include <gtest/gtest.h>

#include <numbers>
#include <numeric>

namespace engine {
namespace {

float WidthOf(std::string_view text, const char* font = "Andika") {
    // The size must match the layouts that use this as their wrap width, which are set at 20 too.
    return LayOutText(text, {.font = &Font::Get(font), .size = 20}).size.x;
}

double AreaOf(const Coverage& coverage) {
    // A fully covered pixel holds 255, so the quotient is an area in pixels, with partly covered
    // edges counted by their share.
    return std::accumulate(coverage.pixels.begin(), coverage.pixels.end(), 0.0) / 255;
}

TEST(Utf8, MalformedBytesBecomeReplacementMarks) {
    EXPECT_EQ(DecodeUtf8("a\xFFz"), U"a\uFFFDz");
    // The first two bytes begin a sequence of three that never ends. Together they give one mark,
    // and the z after them is kept.
    EXPECT_EQ(DecodeUtf8("\xE2\x82z"), U"\uFFFDz");
    // An overlong form of the slash, and below it half of a surrogate pair: well-shaped bytes that
    // UTF-8 forbids, with one mark for the whole sequence.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Tür – 🗝")), "Tür – 🗝");
    // Counts characters, not bytes, of which this word has seven.
    EXPECT_EQ(CharacterCount("Größe"), 5);
}

TEST(TextLayout, KernsPairs) {
    // The half unit of margin keeps a mere rounding difference from passing as kerning.
    EXPECT_LT(WidthOf("AV", "Vollkorn"), WidthOf("A", "Vollkorn") + WidthOf("V", "Vollkorn") - 0.5f);
}

TEST(TextLayout, WrapsAtSpacesAndCutsOnlyWordsThatCannotFit) {
    const TextLayout wrapped = LayOutText("the valley starts", {.size = 20, .wrapWidth = WidthOf("the valley")});
    EXPECT_EQ(wrapped.lineCount, 2);
    // The space at the break adds nothing to the width of the line.
    EXPECT_FLOAT_EQ(wrapped.size.x, WidthOf("the valley"));
    EXPECT_FALSE(wrapped.splitsWord);

    const TextLayout cut = LayOutText("reservoir", {.size = 20, .wrapWidth = WidthOf("reser")});
    EXPECT_TRUE(cut.splitsWord);
    EXPECT_EQ(cut.glyphs.size(), 9u);
    // The carriage return and line feed make one break, and the empty line between the words
    // counts as a line.
    EXPECT_EQ(LayOutText("one\r\n\nthree", {}).lineCount, 3);
}

TEST(TextLayout, TheLastLineOfAParagraphTakesAWordFromTheLineAboveRatherThanStandAlone) {
    struct Case {
        const char* text;
        const char* width;
        size_t lettersOnLastLine;
    };
    const Case cases[] = {
        {"ab cd ef gh", "ab cd ef", 4},          // "gh" alone becomes "ef gh"
        {"ab cd-ef gh", "ab cd-ef", 4},          // a hyphen is a break too
        {"the valley starts", "the valley", 6},  // "valley starts" would not fit
        {"ab cd ef\ngh", "ab cd ef", 2},         // a line of its own after a line feed stays so
        {"ab cdefgh", "ab cdefgh", 8},           // one line needs nothing
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const TextLayout layout = LayOutText(test.text, {.size = 20, .wrapWidth = WidthOf(test.width)});
        // The last glyph stands on the last line, so the glyphs sharing its height are that line's
        // letters. Spaces place no glyph, which is why "ef gh" counts as 4.
        const float lowest = layout.glyphs.back().position.y;
        EXPECT_EQ(std::ranges::count(layout.glyphs, lowest, [](const PlacedGlyph& glyph) { return glyph.position.y; }),
                  test.lettersOnLastLine);
    }
}

TEST(TextLayout, SizeTagsNestAndMalformedOnesAreText) {
    const TextLayout layout = LayOutText("a<size=40>b<size=10>c</size>d</size>e", {.size = 20});
    std::vector<float> sizes;
    for (const PlacedGlyph& glyph : layout.glyphs) sizes.push_back(glyph.size);
    // A closing tag returns to the size around it, so d is 40 again and not 20.
    EXPECT_EQ(sizes, (std::vector<float>{20, 40, 10, 40, 20}));
    // The line is as tall as its largest letter demands.
    EXPECT_FLOAT_EQ(layout.size.y, LayOutText("b", {.size = 40}).size.y);
    // Eight glyphs, one for each character of the tag shown as text.
    EXPECT_EQ(LayOutText("<size=x>", {}).glyphs.size(), 8u);
}

TEST(TextLayout, AMissingGlyphDrawsTheReplacementMark) {
    ASSERT_TRUE(Font::Default().Has(kReplacementMark));
    // Vollkorn is asked for, but the mark comes from the default font. A glyph number means
    // something only in its own font, so drawing has to use mark.font.
    const PlacedGlyph mark = LayOutText("水", {.font = &Font::Get("Vollkorn")}).glyphs.at(0);
    EXPECT_EQ(mark.glyph, Font::Default().Shape(U"\uFFFD")[0].glyph);
    EXPECT_GT(AreaOf(mark.font->Rasterise(mark.glyph, 20)), 10);
}

TEST(TextOutline, HolesStayWithTheirLetter) {
    for (const char* font : {"Andika", "Andika-Bold", "Vollkorn", "Vollkorn-Bold"}) {
        size_t holes = 0;
        for (const GlyphPolygon& piece : OutlineText("80i", {.font = &Font::Get(font)})) holes += piece.holes.size();
        // Two in the 8, one in the 0 and none in the i, whose dot is a piece of its own.
        EXPECT_EQ(holes, 3u) << font;
    }
}

TEST(TextOutline, KeepsGlyphsThatAreWoundTheOtherWay) {
    // Were the outer contour taken for a hole because of its direction, no piece would remain.
    for (const char* digit : {"2", "5"})
        EXPECT_FALSE(OutlineText(digit, {.font = &Font::Get("Vollkorn-Italic")}).empty()) << digit;
}

TEST(VectorPath, CoversTheAreaOfItsShape) {
    constexpr double kPi = std::numbers::pi;
    // The rectangle is 4 by 2. The ring is a circle of radius 4 less one of radius 2, so 16 pi - 4
    // pi. The arcs share one circle: the short way round is a quarter of 16 pi, the long way three
    // quarters.
    const std::pair<const char*, double> cases[] = {
        {"M1 1h4v2H1z", 8},
        {"O5 5 4 O5 5 2", 12 * kPi},
        {"M0 0 L4 0 A4 4 0 0 1 0 4 Z", 4 * kPi},
        {"M0 0 L4 0 A4 4 0 1 0 0 4 Z", 12 * kPi},
    };
    for (const auto& [data, area] : cases) {
        // Drawn at ten pixels per unit, so the area in pixels is a hundred times that of the path.
        EXPECT_NEAR(AreaOf(VectorPath::Parse(data).Fill({10, 10})) / 100, area, area / 100) << data;
    }
    EXPECT_NEAR(AreaOf(VectorPath::Parse("M0 0 5 0").Trace({10, 10}, 2)) / 100, 10 + kPi, 0.1);
    // In turn: a missing coordinate, numbers without a command, an unknown command, and a number
    // after the path has closed.
    for (const char* bad : {"M1", "1 2", "M0 0 X1 1", "M0 0 Z 1"}) {
        EXPECT_THROW(VectorPath::Parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace engine
