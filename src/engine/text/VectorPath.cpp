/*
 * Parses SVG path data into strokes of straight segments and turns them into coverage through
 * FreeType. PathReader consumes the text from the front, keeping a pen and the last control point,
 * and flattens curves and arcs by feeding short steps to LineTo. Fill hands the points to an
 * outline as they are, while Trace first runs them through a stroker. Both scale and flip the
 * points in ToPixels and end in FillOutline.
 */
#include "engine/text/VectorPath.h"

#include "engine/text/Rasteriser.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kCurveSteps = 20;
constexpr float kArcStep = glm::two_pi<float>() / 96;

/// Reads path data into flattened strokes.
class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    std::vector<VectorPath::Stroke> Read() {
        char command = 0;
        while (SkipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_[0]))) {
                command = rest_[0];
                rest_.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines: M 0 0 5 0 5 5 moves once and draws twice.
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // Z reads no numbers, so repeating it here would leave the text as it is and loop
                // forever.
                Fail("a command");
            }
            Apply(command);
        }
        return std::move(strokes_);
    }

private:
    void Apply(char command) {
        const glm::vec2 base = std::islower(command) ? pen_ : glm::vec2(0);
        // Lines and moves leave control_ on the pen, so after them the mirrored point is the pen
        // itself.
        const glm::vec2 mirrored = 2.f * pen_ - control_;
        switch (std::toupper(command)) {
            case 'M': MoveTo(base + Point()); break;
            case 'L': LineTo(base + Point()); break;
            case 'H': LineTo({base.x + Number(), pen_.y}); break;
            case 'V': LineTo({pen_.x, base.y + Number()}); break;
            case 'C': ReadCubic(base + Point(), base); break;
            case 'S': ReadCubic(mirrored, base); break;
            case 'Q': ReadQuadratic(base); break;
            case 'A': ReadArc(base); break;
            case 'O': ReadCircle(base); break;
            case 'Z': Close(); break;
            default: Fail("a known command");
        }
    }

    void MoveTo(glm::vec2 to) {
        strokes_.push_back({{to}, false});
        pen_ = control_ = to;
    }

    void LineTo(glm::vec2 to) {
        // Drawing after a Z, or before any M, opens a new stroke where the pen stands.
        if (strokes_.empty() || strokes_.back().closed) MoveTo(pen_);
        strokes_.back().points.push_back(to);
        pen_ = control_ = to;
    }

    void Close() {
        if (strokes_.empty()) Fail("a point to close on");
        strokes_.back().closed = true;
        pen_ = control_ = strokes_.back().points.front();
    }

    void CurveTo(glm::vec2 first, glm::vec2 second, glm::vec2 end) {
        const glm::vec2 start = pen_;
        for (int step = 1; step <= kCurveSteps; ++step) {
            const float t = static_cast<float>(step) / kCurveSteps;
            const float u = 1 - t;
            LineTo(u * u * u * start + 3 * u * t * (u * first + t * second) + t * t * t * end);
        }
        // Set after the loop, because LineTo puts control_ back on the pen at each step.
        control_ = second;
    }

    void ReadCubic(glm::vec2 first, glm::vec2 base) {
        const glm::vec2 second = base + Point();
        CurveTo(first, second, base + Point());
    }

    void ReadQuadratic(glm::vec2 base) {
        const glm::vec2 control = base + Point();
        const glm::vec2 end = base + Point();
        // The same curve as a cubic, its controls two thirds of the way to the quadratic one:
        // along one axis, 0, 3, 6 gives 2 and 4.
        CurveTo(glm::mix(pen_, control, 2.f / 3), glm::mix(end, control, 2.f / 3), end);
    }

    // Emits no point at `from`, so the pen must already stand there. A quarter turn takes about 24
    // steps.
    void ArcAround(glm::vec2 centre, glm::vec2 radii, float from, float sweep) {
        const int steps = static_cast<int>(std::ceil(std::abs(sweep) / kArcStep));
        for (int step = 1; step <= steps; ++step) {
            const float angle = from + sweep * static_cast<float>(step) / static_cast<float>(steps);
            LineTo(centre + radii * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }

    void ReadArc(glm::vec2 base) {
        glm::vec2 radii = Point();
        if (Number() != 0 || radii.x <= 0 || radii.y <= 0) Fail("an upright arc with positive radii");
        const bool large = Number() != 0;
        const bool clockwise = Number() != 0;
        const glm::vec2 end = base + Point();
        // An arc to where the pen stands draws nothing, and its chord of no length could not be
        // normalised below.
        if (end == pen_) return;

        // Worked out on the unit circle; radii too small to reach the end point grow until they do.
        const float halfChord = glm::length((end - pen_) / radii) / 2;
        // With radii of 3, an end 10 units away gives a half chord of 5/3, so the radii become 5
        // and the centre falls midway.
        radii *= std::max(halfChord, 1.f);
        const float reach = std::min(halfChord, 1.f);
        const glm::vec2 along = glm::normalize((end - pen_) / radii);
        // The distance from chord to centre, with the sign picking one of the two possible
        // centres. From (0, 0) to (6, 0) with radii of 5, a small clockwise arc has reach 0.6 and
        // depth 0.8, which puts the centre at (3, 4).
        const float depth = std::sqrt(1 - reach * reach) * (large == clockwise ? -1.f : 1.f);
        const glm::vec2 centre = (pen_ + end) / 2.f + glm::vec2(-along.y, along.x) * depth * radii;
        const glm::vec2 start = (pen_ - centre) / radii;
        const float sweep = large ? glm::two_pi<float>() - 2 * std::asin(reach) : 2 * std::asin(reach);
        // With y down, a growing angle turns clockwise.
        ArcAround(centre, radii, std::atan2(start.y, start.x), clockwise ? sweep : -sweep);
    }

    void ReadCircle(glm::vec2 base) {
        const glm::vec2 centre = base + Point();
        const float radius = Number();
        MoveTo(centre + glm::vec2(radius, 0));
        ArcAround(centre, glm::vec2(radius), 0, glm::two_pi<float>());
        Close();
    }

    bool SkipSeparators() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n\t"), rest_.size()));
        return !rest_.empty();
    }

    float Number() {
        SkipSeparators();
        float value = 0;
        // Parsing ends where the number does, so 10-5 reads as 10 and then -5. It also takes inf
        // and nan, hence the check for finite values.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{} || !std::isfinite(value)) Fail("a number");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    glm::vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw std::invalid_argument(fmt::format("expected {} in the path before '{}'", expected, rest_.substr(0, 16)));
    }

    std::string_view rest_;
    std::vector<VectorPath::Stroke> strokes_;
    glm::vec2 pen_{0};
    glm::vec2 control_{0};
};

// Rounds to FreeType's fixed-point units and flips y, which points up there and down in a path.
FT_Vector ToPixels(glm::vec2 point, glm::vec2 scale) {
    return {std::lround(point.x * scale.x * kFreeTypePixel), std::lround(-point.y * scale.y * kFreeTypePixel)};
}

/// An empty outline with room for its points.
struct OwnedOutline : FT_Outline {
    OwnedOutline(size_t pointCount, size_t contourCount) : FT_Outline{} {
        FT_Outline_New(ThreadRasteriser(), static_cast<FT_UInt>(pointCount), static_cast<FT_Int>(contourCount), this);
        // FT_Outline_New sets the counts to full size; starting from zero lets Fill and
        // FT_Stroker_Export append.
        n_points = 0;
        n_contours = 0;
    }
    OwnedOutline(const OwnedOutline&) = delete;
    ~OwnedOutline() { FT_Outline_Done(ThreadRasteriser(), this); }
};

}  // namespace

VectorPath VectorPath::Parse(std::string_view data) {
    VectorPath path;
    path.strokes_ = PathReader(data).Read();
    return path;
}

Coverage VectorPath::Fill(glm::vec2 scale) const {
    size_t pointCount = 0;
    for (const Stroke& stroke : strokes_) pointCount += stroke.points.size();
    OwnedOutline outline(pointCount, strokes_.size());
    if (!outline.points) return {};
    // Added with |=, since the flags already tell FT_Outline_Done that the arrays are its to free.
    outline.flags |= FT_OUTLINE_EVEN_ODD_FILL;
    for (const Stroke& stroke : strokes_) {
        for (const glm::vec2& point : stroke.points) {
            outline.tags[outline.n_points] = FT_CURVE_TAG_ON;
            outline.points[outline.n_points++] = ToPixels(point, scale);
        }
        // A contour is stored as the index of its last point: strokes of 3 and 4 points give 2 and
        // 6.
        outline.contours[outline.n_contours++] = static_cast<short>(outline.n_points - 1);
    }
    return FillOutline(outline);
}

Coverage VectorPath::Trace(glm::vec2 scale, float width) const {
    FT_Stroker pen = nullptr;
    if (FT_Stroker_New(ThreadRasteriser(), &pen) != 0) return {};
    const std::unique_ptr<FT_StrokerRec_, void (*)(FT_Stroker)> owner(pen, FT_Stroker_Done);
    // The smaller scale counts, so the pen stays round: width 2 at scale (3, 4) gives a radius of
    // 3 pixels.
    const float radius = width / 2 * std::min(scale.x, scale.y) * kFreeTypePixel;
    FT_Stroker_Set(pen, std::lround(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    for (const Stroke& stroke : strokes_) {
        if (stroke.points.size() < 2) continue;
        FT_Vector at = ToPixels(stroke.points[0], scale);
        FT_Stroker_BeginSubPath(pen, &at, !stroke.closed);
        for (const glm::vec2& point : stroke.points) {
            at = ToPixels(point, scale);
            FT_Stroker_LineTo(pen, &at);
        }
        FT_Stroker_EndSubPath(pen);
    }
    FT_UInt pointCount = 0;
    FT_UInt contourCount = 0;
    // The counts must come first, because the export writes into arrays that have to be large
    // enough.
    FT_Stroker_GetCounts(pen, &pointCount, &contourCount);
    OwnedOutline outline(pointCount, contourCount);
    if (!outline.points) return {};
    FT_Stroker_Export(pen, &outline);
    return FillOutline(outline);
}

}  // namespace engine
