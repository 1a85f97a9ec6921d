/*
 * Builds a flat strip of triangles along the points, anew for each view since its sides depend on
 * where the eye is. AddTo cleans the points, works out a sideways offset at each and feeds the
 * pairs to Ribbon, whose finished batch goes to the view.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/frame/ViewBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int kCapSteps = 6;

/// How much wider than the line a sharp corner may get.
constexpr float kLongestMitre = 2;

/// Builds a strip from pairs of points, left and right of the line.
class Ribbon {
public:
    explicit Ribbon(Vec4 color) : color_(color) {}

    void Add(Vec3 middle, Vec3 side, float along) {
        const auto next = static_cast<std::uint32_t>(batch.vertices.size());
        batch.vertices.push_back({middle - side, {along, 0}, color_});
        batch.vertices.push_back({middle + side, {along, 1}, color_});
        // Two triangles join this pair to the one before; the first pair has nothing to join.
        if (next > 0) batch.indices.insert(batch.indices.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
    }

    /// A half disc: before the line's first pair, or after its last.
    void AddCap(Vec3 middle, Vec3 side, Vec3 forward, bool atEnd) {
        for (int step = 0; step < kCapSteps; ++step) {
            // The start cap runs from -90 to -15 degrees and the end cap from 15 to 90. Angle 0 is
            // left to the line's own pair.
            const float angle = kPi / 2 * static_cast<float>(atEnd ? step + 1 : step - kCapSteps) / kCapSteps;
            Add(middle + forward * std::sin(angle), side * std::cos(angle), atEnd ? 1 : 0);
        }
    }

    FlatBatch batch;

private:
    Vec4 color_;
};

}  // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Drawable>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("loop", &LineRenderer::loop)
        .Field("roundEnds", &LineRenderer::roundEnds);
}

std::shared_ptr<Material> LineRenderer::DefaultMaterial() const {
    return Material::Load("unlit");
}

void LineRenderer::AddTo(ViewBuilder& view) const {
    std::vector<Vec3> points;
    for (const Vec3& position : positions)
        points.push_back(useWorldSpace ? position : Object().TransformPoint(position));
    // Neighbouring points that coincide would give a segment without direction.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const int count = static_cast<int>(points.size());
    if (count < 2) return;

    const float radius = width / 2 * (useWorldSpace ? 1 : std::abs(Object().WorldScale().x));
    const auto pointAt = [&](int i) { return points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // A loop visits its first point again as index count, which pointAt wraps to 0, to close the
    // strip.
    const int last = loop ? count : count - 1;
    const bool capped = roundEnds && !loop;

    Ribbon ribbon(color.AsVec4() * Tint());
    for (int i = 0; i <= last; ++i) {
        const Vec3 point = pointAt(i);
        const Vec3 toEye = view.ToEye(point);
        // At an open end pointAt clamps to the same point, so this or `after` is zero and the
        // other alone sets the direction.
        const Vec3 before = Normalized(glm::cross(point - pointAt(i - 1), toEye));
        const Vec3 after = Normalized(glm::cross(pointAt(i + 1) - point, toEye));
        const Vec3 across = Normalized(before + after);
        // The cosine of half the turn, by which the side is lengthened to keep the width even. A
        // right angle gives 0.71 and a side of 1.41 radii; the lower limit of 0.5 stops sharp
        // corners at 2.
        const float narrowing = std::max({glm::dot(across, before), glm::dot(across, after), 1 / kLongestMitre});
        const Vec3 side = across * (radius / narrowing);

        // The cross product points along the line, whichever way the eye looks at it.
        if (capped && i == 0) ribbon.AddCap(point, side, glm::cross(toEye, side), /*atEnd=*/false);
        // Counts points, not length: the second of five lies at 0.25.
        ribbon.Add(point, side, static_cast<float>(i) / static_cast<float>(last));
        if (capped && i == last) ribbon.AddCap(point, side, glm::cross(toEye, side), /*atEnd=*/true);
    }
    ribbon.batch.material = SharedMaterial();
    view.AddFlat(std::move(ribbon.batch), sortingOrder);
}

}  // namespace engine
