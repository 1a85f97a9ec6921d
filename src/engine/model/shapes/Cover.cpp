#include "engine/model/shapes/Cover.h"

#include <algorithm>

namespace engine {
namespace {

/// Those of a chamfered box, and a few more.
constexpr std::size_t kMostCoverFaces = 50;
constexpr float kRounding = 2e-5f;
/// A face is tried this far in front of itself: so one that lies against a cover is hidden, and one flush with it is
/// not.
constexpr float kLift = 4 * kRounding;

/// Cutting makes more triangles, so it has to save this much area, and this share of the face.
constexpr float kLeastCutArea = 1;
constexpr float kLeastCutShare = 0.5f;
/// The cut edges of a face no longer end where its neighbours' do, and without this overlap the seams would sparkle.
constexpr float kSeamOverlap = 5e-4f;

float Height(const Vec4& plane, Vec3 point) {
    return glm::dot(Vec3(plane), point) + plane.w - kRounding;
}

float FaceArea(const Face& face) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < face.size(); ++i) sum += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
    return glm::length(sum) / 2;
}

Face Widened(const Face& face) {
    const Vec3 normal = FaceNormal(face);
    Face wider = face;
    for (std::size_t i = 0, before = face.size() - 1; i < face.size(); before = i++) {
        const Vec3 outwards = Normalized(glm::cross(face[i] - face[before], normal)) * kSeamOverlap;
        wider[before] += outwards;
        wider[i] += outwards;
    }
    return wider;
}

}  // namespace

std::optional<Cover> Cover::Of(const Solid& solid) {
    if (solid.empty() || solid.size() > kMostCoverFaces) return {};
    Cover cover;
    cover.bounds_ = BoundsOf(solid);
    for (const Face& face : solid) {
        const Vec3 normal = FaceNormal(face);
        if (normal != Vec3(0)) cover.planes_.emplace_back(normal, -glm::dot(normal, face[0]));
    }
    const bool isConvex = std::ranges::all_of(solid, [&](const Face& face) { return cover.Holds(face, Vec3(0)); });
    return isConvex && cover.planes_.size() > 3 ? std::optional(std::move(cover)) : std::nullopt;
}

std::optional<Solid> Cover::Uncovered(const Face& face, std::span<const Cover* const> covers) {
    const Vec3 lift = FaceNormal(face) * kLift;
    const float area = FaceArea(face);
    for (const Cover* cover : covers) {
        if (cover->Touches({face[0], face[0]}) && cover->Holds(face, lift)) return Solid{};
    }
    if (area < kLeastCutArea) return {};
    for (const Cover* cover : covers) {
        Solid rims;
        if (FaceArea(cover->Cut(face, lift, rims)) > std::max(kLeastCutArea, kLeastCutShare * area)) {
            for (Face& rim : rims) rim = Widened(rim);
            return rims;
        }
    }
    return {};
}

bool Cover::Touches(const Bounds& box) const {
    return glm::all(glm::lessThan(box.min, bounds_.max + kLift)) &&
           glm::all(glm::lessThan(bounds_.min - kLift, box.max));
}

bool Cover::Holds(const Face& face, Vec3 lift) const {
    return std::ranges::all_of(face, [&](const Vec3& corner) {
        return std::ranges::all_of(planes_, [&](const Vec4& plane) { return Height(plane, corner + lift) <= 0; });
    });
}

Face Cover::Cut(Face face, Vec3 lift, Solid& outside) const {
    for (const Vec4& plane : planes_) {
        Face under, over;
        for (std::size_t i = 0; i < face.size(); ++i) {
            const Vec3& a = face[i];
            const Vec3& b = face[(i + 1) % face.size()];
            const float from = Height(plane, a + lift), to = Height(plane, b + lift);
            (from > 0 ? over : under).push_back(a);
            if ((from > 0) == (to > 0)) continue;
            under.push_back(glm::mix(a, b, from / (from - to)));
            over.push_back(under.back());
        }
        if (!over.empty()) outside.push_back(std::move(over));
        face = std::move(under);
    }
    return face;
}

}  // namespace engine
