/*
 * Translates shape descriptions into calls of the geometry builders. The table at the end pairs a
 * kind's name with its option keys and the function that builds it, which gets the kind's own
 * value, the whole shape and dice. These functions fill in defaults that suit the size of the
 * shape, and reject values for which the geometry would divide by zero or turn inside out. Turned
 * shapes and raised outlines each go through one shared helper, so their options mean the same in
 * every kind that has them.
 */
#include "engine/model/shapes/ShapeKinds.h"

#include <fmt/format.h>

#include "engine/base/Values.h"
#include "engine/model/shapes/Outline.h"
#include "engine/model/shapes/Primitives.h"
#include "engine/text/TextOutline.h"

namespace engine {
namespace {

constexpr float kChamfer = 0.025f, kSoftChamfer = 0.12f, kOutlineChamfer = 0.012f;
/// Thinner than this, a chamfer would not show.
constexpr float kThinnestChamfered = 0.035f;
constexpr int kCurveSteps = 4, kMostSides = 128;

// Only a number from the shape is checked; the fallback must already lie within the limits.
int Count(const Yaml& shape, std::string_view key, int fallback, int least, int most) {
    return shape.Has(key) ? ReadCount(shape[key], least, most) : fallback;
}

/// Larger things get more sides.
int Sides(const Yaml& shape, float radius) {
    const int fitting = radius < 0.06f ? 8 : radius < 0.3f ? 12 : radius < 0.8f ? 20 : 36;
    return Count(shape, "sides", fitting, 3, kMostSides);
}

float Chamfer(const Yaml& shape, float thinnest, float usual) {
    if (Read(shape, "soft", false)) return kSoftChamfer;
    return Read(shape, "chamfer", thinnest < kThinnestChamfered ? 0 : std::min(usual, thinnest / 4));
}

Vec3 PositiveSize(const Yaml& value) {
    const Vec3 size = value.AsVec3();
    if (glm::any(glm::lessThanEqual(size, Vec3(0)))) value.Fail("a size must be above zero");
    return size;
}

/// Points of two or three numbers, smoothed when the shape says `curve`.
std::vector<Vec3> Points(const Yaml& list, const Yaml& shape, size_t least, bool closed) {
    std::vector<Vec3> points;
    for (const Yaml& item : list.Items()) {
        const Vec3 point = item.Items().size() == 2 ? Vec3(item.AsVec2(), 0) : item.AsVec3();
        // Repeats in a row are dropped because MakeRod needs a direction between neighbours. A
        // last point equal to the first is kept, as that is how MakeLathe knows a closed profile.
        if (points.empty() || points.back() != point) points.push_back(point);
    }
    if (points.size() < least) list.Fail(fmt::format("needs at least {} different points", least));
    return Read(shape, "curve", false) ? CurveThrough(points, kCurveSteps, closed) : points;
}

// Drops z.
Contour Flat(const std::vector<Vec3>& points) {
    return {points.begin(), points.end()};
}

Solid Turned(Contour profile, const Yaml& shape) {
    // Measured before the profile is moved away. The widest point decides the number of sides for
    // the whole shape.
    const float widest = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    return MakeLathe(std::move(profile), Sides(shape, widest), Read(shape, "arc", 360.f));
}

Solid Raised(std::vector<Contour> contours, const Yaml& shape) {
    // Holes go behind the outline, because MakeExtrusion takes the first contour for the outline
    // and the rest for holes.
    if (const Yaml* holes = shape.Find("holes"))
        for (const Yaml& hole : holes->Items()) contours.push_back(Flat(Points(hole, shape, 3, true)));
    const float depth = Read(shape, "depth", 0.f);
    return MakeExtrusion(std::move(contours), depth, Chamfer(shape, depth, kOutlineChamfer));
}

Solid Box(const Yaml& value, const Yaml& shape, Dice) {
    const Vec3 size = PositiveSize(value);
    return MakeBox(size, Chamfer(shape, std::min({size.x, size.y, size.z}), kChamfer), Read(shape, "taper", Vec2(1)));
}

Solid Cylinder(const Yaml& value, const Yaml& shape, Dice) {
    const Vec2 size = value.AsVec2();
    // The value is a radius and a height, and `taper` scales the radius at the top.
    const float foot = size.x, top = foot * Read(shape, "taper", 1.f), height = size.y;
    const float thinnest = std::min({foot, top, height});
    // The limit leaves some wall between the lower and the upper chamfer: a soft one on a height
    // of 0.1 is cut from 0.12 to 0.045, which leaves 0.01. A cone with a taper of 0 gets no
    // chamfer and takes the plain profile below.
    const float edge = std::min(Chamfer(shape, thinnest / 2, kChamfer), thinnest * 0.45f);
    if (edge <= 0) return Turned({{foot, 0}, {top, height}}, shape);
    return Turned({{foot - edge, 0}, {foot, edge}, {top, height - edge}, {top - edge, height}}, shape);
}

Solid Lathe(const Yaml& value, const Yaml& shape, Dice) {
    return Turned(Flat(Points(value, shape, 2, false)), shape);
}

Solid Ball(const Yaml& value, const Yaml& shape, Dice) {
    const Vec3 radii = PositiveSize(value);
    // A band spans the same angle as a side, so 12 sides give 6 bands of 30 degrees. Three sides
    // would leave a single band, which has no ring between the poles, hence the least of 2.
    const int sides = Sides(shape, std::max({radii.x, radii.y, radii.z}) * 0.8f), bands = std::max(2, sides / 2);
    // The poles are written out rather than computed, so that their radius is exactly 0 and Bridge
    // can merge their points.
    Contour profile{{0, -1}};
    for (int i = 1; i < bands; ++i) profile.emplace_back(std::sin(kPi * i / bands), -std::cos(kPi * i / bands));
    profile.emplace_back(0, 1);
    Solid solid = MakeLathe(profile, sides);
    // Turned as a unit ball and stretched afterwards, which lets the three radii differ.
    TransformSolid(solid, Transform{.scale = radii}.Matrix());
    return solid;
}

Solid Ring(const Yaml& value, const Yaml& shape, Dice) {
    constexpr int kTubeSides = 6;
    const Vec2 radii = value.AsVec2();
    // A hexagon of the tube's radius, moved out from the axis by the ring's. Repeating its first
    // point marks the profile as closed; otherwise MakeLathe would join it to the axis with lids.
    Contour profile = Rosette(kTubeSides, radii.y, radii.y);
    for (Vec2& point : profile) point.x += radii.x;
    profile.push_back(profile.front());
    return Turned(profile, shape);
}

Solid Rod(const Yaml& value, const Yaml& shape, Dice) {
    const Vec2 radii = Read(shape, "radius", Vec2(0.03f));
    return MakeRod(Points(value, shape, 2, false), radii,
                   Count(shape, "sides", radii.x < 0.04f ? 6 : 8, 3, kMostSides));
}

Solid Blob(const Yaml& value, const Yaml& shape, Dice dice) {
    // Each step of detail makes four times the facets, and the limit of 3 stops at 1280.
    return MakeBlob(PositiveSize(value), Count(shape, "detail", 1, 0, 3), Read(shape, "rough", 0.1f), dice);
}

Solid Terrain(const Yaml& value, const Yaml& shape, Dice) {
    const auto heights = Read<std::vector<std::vector<float>>>(value);
    // MakeTerrain takes the number of columns from the first row and divides by the cells in it,
    // so all rows must match and have two heights or more.
    const auto uneven = [&](const std::vector<float>& row) {
        return row.size() != heights[0].size() || row.size() < 2;
    };
    // The number of rows is tested first, so `uneven` does not look at a first row that is not
    // there.
    if (heights.size() < 2 || std::ranges::any_of(heights, uneven))
        value.Fail("a terrain needs at least two rows of equal length");
    return MakeTerrain(heights, shape["size"].AsVec2());
}

Solid OutlineShape(const Yaml& value, const Yaml& shape, Dice) {
    return Raised({Flat(Points(value, shape, 3, true))}, shape);
}

Solid Plate(const Yaml& value, const Yaml& shape, Dice) {
    const Vec2 size = value.AsVec2();
    const float round = Read(shape, "round", 0.f), border = Read(shape, "border", 0.f);
    // Also rejects a size of zero or less when there is no border.
    if (std::min(size.x, size.y) <= 2 * border) value.Fail("a plate must be larger than its border");
    std::vector<Contour> contours{RoundedRectangle(size, round)};
    // The inner contour becomes a hole, which leaves a frame. Taking the border off the radius
    // keeps the frame equally wide round the corners: 0.1 with a border of 0.04 gives 0.06. Below
    // zero, RoundedRectangle makes the corner sharp.
    if (border > 0) contours.push_back(RoundedRectangle(size - 2 * border, round - border));
    return Raised(contours, shape);
}

Solid Disc(const Yaml& value, const Yaml& shape, Dice) {
    const float radius = value.AsFloat(), border = Read(shape, "border", 0.f);
    if (radius <= border) value.Fail("a disc must be larger than its border");
    // Asks for the sides of a shape twice as wide: a radius of 0.2 gets 20 instead of 12.
    const int sides = Sides(shape, radius * 2);
    std::vector<Contour> contours{Rosette(sides, radius, radius)};
    if (border > 0) contours.push_back(Rosette(sides, radius - border, radius - border));
    return Raised(contours, shape);
}

Solid Star(const Yaml& value, const Yaml& shape, Dice) {
    const float radius = PositiveSize(value).x;
    const int points = Count(shape, "points", 5, 2, kMostSides);
    // Twice the points, because tips and notches alternate; `inner` is the notches' share of the
    // radius.
    return Raised({Rosette(2 * points, radius, radius * Read(shape, "inner", 0.45f))}, shape);
}

Solid Lettering(const Yaml& value, const Yaml& shape, Dice) {
    TextStyle style{.size = Read(shape, "size", 0.2f), .alignment = Read(shape, "justify", 0.5f)};
    // Without `wrap` the style keeps its own default.
    style.wrapWidth = Read(shape, "wrap", style.wrapWidth);
    if (const Yaml* font = shape.Find("font")) {
        style.font = Font::Find(font->AsString());
        if (!style.font) font->Fail("unknown font '" + font->AsString() + "'");
    }
    Solid solid;
    for (GlyphPolygon& polygon : OutlineText(value.AsString(), style, /*curveSteps=*/2)) {
        // The outer contour must come first for MakeExtrusion. Each polygon is extruded by itself,
        // since a call takes one outline only.
        polygon.holes.insert(polygon.holes.begin(), std::move(polygon.outer));
        std::ranges::move(MakeExtrusion(polygon.holes, Read(shape, "depth", 0.f), 0), std::back_inserter(solid));
    }
    return solid;
}

}  // namespace

std::span<const ShapeKind> ShapeKinds() {
    // Built on the first call and kept for the rest of the run, so the returned span stays valid.
    static const ShapeKind kinds[] = {
        {"box", {"chamfer", "soft", "taper"}, Box},
        {"cylinder", {"chamfer", "soft", "taper", "sides", "arc"}, Cylinder},
        {"lathe", {"sides", "arc", "curve"}, Lathe},
        {"ball", {"sides"}, Ball},
        {"ring", {"sides", "arc"}, Ring},
        {"rod", {"radius", "sides", "curve"}, Rod},
        {"blob", {"detail", "rough"}, Blob},
        {"terrain", {"size"}, Terrain},
        {"outline", {"depth", "chamfer", "holes", "curve"}, OutlineShape, true},
        {"plate", {"depth", "chamfer", "holes", "round", "border"}, Plate, true},
        {"disc", {"depth", "chamfer", "holes", "sides", "border"}, Disc, true},
        {"star", {"depth", "chamfer", "holes", "points", "inner"}, Star, true},
        {"text", {"depth", "size", "font", "justify", "wrap"}, Lettering, true},
    };
    return kinds;
}

// Both limits are allowed values.
int ReadCount(const Yaml& node, int least, int most) {
    const int count = node.AsInt();
    if (count < least || count > most) node.Fail(fmt::format("expected a number from {} to {}", least, most));
    return count;
}

// A single number is a turn about the upright axis.
Vec3 ReadAngles(const Yaml& node) {
    return node.IsScalar() ? Vec3(0, node.AsFloat(), 0) : node.AsVec3();
}

}  // namespace engine
