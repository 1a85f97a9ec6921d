#include "engine/render/frame/DepthRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Parallel.h"

namespace engine {
namespace {

using I64Vec2 = glm::vec<2, std::int64_t>;  // The same as DepthRaster::Subpixel.

constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixels = 1 << kSubpixelBits;
constexpr int kRowsABand = 16;
constexpr float kFarthest = 65535;

/// Positive where `point` lies to the left of the edge from `from` to `to`.
std::int64_t EdgeAt(const I64Vec2& from, const I64Vec2& to, const I64Vec2& point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

}  // namespace

void DepthRaster::Resize(IVec2 size) {
    size_ = size;
    depths_.assign(static_cast<std::size_t>(size.x) * size.y, static_cast<std::uint16_t>(kFarthest));
}

void DepthRaster::Draw(const PixelRect& wanted, std::span<const Model> models) {
    const PixelRect rect = wanted.Intersection({0, 0, size_.x, size_.y});
    if (rect.IsEmpty()) return;
    // The threads only fill what was made ready here, in one piece for all models: memory that they allocated would
    // stay in malloc's arena for each of them, and pieces kept for each model would each grow to the largest.
    std::vector<std::size_t> firstVertex{0};
    std::vector<std::size_t> firstTriangle{0};
    for (const Model& model : models) {
        firstVertex.push_back(firstVertex.back() + model.positions.size());
        firstTriangle.push_back(firstTriangle.back() + model.triangles.size());
    }
    if (placed_.size() < firstVertex.back()) placed_.resize(firstVertex.back());
    if (triangles_.size() < firstTriangle.back()) triangles_.resize(firstTriangle.back());
    std::vector<std::size_t> counts(models.size());
    Parallel::For(static_cast<int>(models.size()), [&](int i) {
        const std::span placed = std::span(placed_).subspan(firstVertex[i], models[i].positions.size());
        const std::span triangles = std::span(triangles_).subspan(firstTriangle[i], models[i].triangles.size());
        counts[i] = AddTriangles(models[i], rect, placed, triangles);
    });

    // Each band of rows is drawn by one thread, from the triangles that reach into it; the nearest depth wins
    // whatever the order.
    const int bands = (rect.height + kRowsABand - 1) / kRowsABand;
    if (reaching_.size() < static_cast<std::size_t>(bands)) reaching_.resize(bands);
    for (auto& band : reaching_) band.clear();
    for (std::size_t i = 0; i < models.size(); ++i) {
        for (const Triangle& triangle : std::span(triangles_).subspan(firstTriangle[i], counts[i])) {
            const int lowest = (triangle.box.y - rect.y) / kRowsABand;
            const int highest = (triangle.box.Top() - 1 - rect.y) / kRowsABand;
            for (int band = lowest; band <= highest; ++band) reaching_[band].push_back(&triangle);
        }
    }
    Parallel::For(bands, [&](int band) {
        const int bottom = rect.y + band * kRowsABand;
        const int top = std::min(bottom + kRowsABand, rect.Top());
        for (int y = bottom; y < top; ++y) {
            std::fill_n(depths_.begin() + static_cast<std::ptrdiff_t>(y) * size_.x + rect.x, rect.width,
                        static_cast<std::uint16_t>(kFarthest));
        }
        for (const Triangle* triangle : reaching_[band]) Fill(*triangle, bottom, top);
    });
}

std::size_t DepthRaster::AddTriangles(const Model& model, const PixelRect& rect, std::span<Vec3> placed,
                                      std::span<Triangle> triangles) const {
    std::size_t count = 0;
    const Vec2 half = Vec2(size_) * 0.5f;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Vec4 clip = model.toClip * Vec4(model.positions[i], 1);
        placed[i] = Vec3((Vec2(clip) / clip.w + 1.0f) * half, (clip.z / clip.w * 0.5f + 0.5f) * kFarthest);
    }
    for (const auto& corners : model.triangles) {
        Triangle triangle;
        std::array<Vec3, 3> points;
        bool isFinite = true;
        for (int i = 0; i < 3; ++i) {
            points[i] = placed[corners[i]];
            isFinite = isFinite && glm::all(glm::lessThan(glm::abs(points[i]), Vec3(1e7f)));
        }
        if (!isFinite) continue;
        for (int i = 0; i < 3; ++i) {
            triangle.corners[i] = I64Vec2(glm::round(Vec2(points[i]) * static_cast<float>(kSubpixels)));
        }
        const std::int64_t area = EdgeAt(triangle.corners[0], triangle.corners[1], triangle.corners[2]);
        if (area == 0) continue;
        const bool isAnticlockwise = area > 0;
        if ((model.keep == Model::Keep::Clockwise && isAnticlockwise) ||
            (model.keep == Model::Keep::Anticlockwise && !isAnticlockwise)) {
            continue;
        }
        if (!isAnticlockwise) {
            std::swap(triangle.corners[1], triangle.corners[2]);
            std::swap(points[1], points[2]);
        }

        const Vec3 along = points[1] - points[0];
        const Vec3 across = points[2] - points[0];
        const float denominator = along.x * across.y - along.y * across.x;
        if (denominator == 0) continue;
        triangle.slope =
            Vec2(along.z * across.y - across.z * along.y, across.z * along.x - along.z * across.x) / denominator;
        triangle.origin = Vec2(points[0]);
        triangle.depth = points[0].z;

        I64Vec2 low = glm::min(glm::min(triangle.corners[0], triangle.corners[1]), triangle.corners[2]);
        I64Vec2 high = glm::max(glm::max(triangle.corners[0], triangle.corners[1]), triangle.corners[2]);
        // The pixels whose centres, at half a pixel past each whole one, fall between them.
        low = (low + I64Vec2(kSubpixels / 2 - 1)) >> I64Vec2(kSubpixelBits);
        high = (high - I64Vec2(kSubpixels / 2)) >> I64Vec2(kSubpixelBits);
        triangle.box = PixelRect::Between(static_cast<int>(low.x), static_cast<int>(low.y),
                                          static_cast<int>(high.x) + 1, static_cast<int>(high.y) + 1)
                           .Intersection(rect);
        if (!triangle.box.IsEmpty()) triangles[count++] = triangle;
    }
    return count;
}

void DepthRaster::Fill(const Triangle& triangle, int bottom, int top) {
    const auto& [a, b, c] = triangle.corners;
    // A centre on an edge belongs to the triangle on the edge's left or lower side only, so that no pixel is drawn
    // twice or not at all where two triangles meet.
    const auto bias = [](const I64Vec2& from, const I64Vec2& to) {
        const I64Vec2 step = to - from;
        return step.y < 0 || (step.y == 0 && step.x > 0) ? 0 : -1;
    };
    const std::array<std::pair<I64Vec2, I64Vec2>, 3> edges{{{b, c}, {c, a}, {a, b}}};
    std::array<std::int64_t, 3> biases{};
    // What each edge's value gains from one pixel to the right.
    std::array<std::int64_t, 3> steps{};
    std::array<double, 3> inverses{};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        biases[i] = bias(edges[i].first, edges[i].second);
        steps[i] = -(edges[i].second.y - edges[i].first.y) * kSubpixels;
        inverses[i] = steps[i] != 0 ? 1.0 / static_cast<double>(steps[i]) : 0;
    }
    const std::int64_t width = triangle.box.width;
    // Where the edge's value turns from negative to not: estimated by a multiplication, then put right to the pixel,
    // since rounding can leave the estimate one off either way.
    const auto firstInside = [&](std::size_t i, std::int64_t value) {
        auto k = static_cast<std::int64_t>(
            std::clamp(std::ceil(-static_cast<double>(value) * inverses[i]), -1.0, static_cast<double>(width)));
        while (k < width && value + steps[i] * k < 0) ++k;
        while (k > 0 && value + steps[i] * (k - 1) >= 0) --k;
        return k;
    };
    const auto lastInside = [&](std::size_t i, std::int64_t value) {
        auto k = static_cast<std::int64_t>(
            std::clamp(std::floor(-static_cast<double>(value) * inverses[i]), -1.0, static_cast<double>(width)));
        while (k >= 0 && value + steps[i] * k < 0) --k;
        while (k + 1 < width && value + steps[i] * (k + 1) >= 0) ++k;
        return k;
    };

    const int low = std::max(triangle.box.y, bottom);
    const int high = std::min(triangle.box.Top(), top);
    for (int y = low; y < high; ++y) {
        // The centres of the row inside all three edges, worked out rather than tried one by one.
        const I64Vec2 start(triangle.box.x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2);
        std::int64_t first = 0;
        std::int64_t last = triangle.box.width - 1;
        for (std::size_t i = 0; i < edges.size() && first <= last; ++i) {
            const std::int64_t value = EdgeAt(edges[i].first, edges[i].second, start) + biases[i];
            if (steps[i] > 0) {
                first = std::max(first, firstInside(i, value));
            } else if (steps[i] < 0) {
                last = std::min(last, lastInside(i, value));
            } else if (value < 0) {
                last = -1;
            }
        }
        if (first > last) continue;

        std::uint16_t* row = depths_.data() + static_cast<std::ptrdiff_t>(y) * size_.x;
        const float rowDepth = triangle.depth + triangle.slope.y * (static_cast<float>(y) + 0.5f - triangle.origin.y);
        const float across = triangle.slope.x;
        const float atFirst =
            rowDepth + across * (static_cast<float>(first + triangle.box.x) + 0.5f - triangle.origin.x);
        std::uint16_t* pixels = row + first + triangle.box.x;
        const auto count = static_cast<int>(last - first + 1);
        for (int i = 0; i < count; ++i) {
            const float depth = atFirst + across * static_cast<float>(i);
            // In a parallel projection, leaving out what lies past the near and far ends is the same as clipping.
            if (depth < 0 || depth > kFarthest) continue;
            const auto value = static_cast<std::uint16_t>(depth + 0.5f);  // NOLINT(*-roundings): never negative
            pixels[i] = std::min(pixels[i], value);
        }
    }
}

}  // namespace engine
