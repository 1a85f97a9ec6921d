#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/CanvasSource.h"
#include "engine/render/frame/Finish.h"

namespace engine {

class MaterialProperties;
class OcclusionField;
class RenderTexture;
struct Mesh;

/// The light that falls on one model, in linear colour.
struct Lighting {
    static constexpr std::size_t kLamps = 2;

    Vec3 keyColor{0};
    Vec3 toKey{0, 1, 0};
    std::array<Vec4, kLamps> lampPlaces{};  ///< Position and 1 / range.
    std::array<Vec3, kLamps> lampColors{};
};

/// An occlusion volume as one camera sees it.
struct OcclusionUse {
    std::shared_ptr<const OcclusionField> field;
    std::vector<std::uint8_t> weights;
    Mat4 toWorld{1};
};

/// One mesh to draw.
struct MeshItem {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    std::shared_ptr<const MaterialProperties> overrides;
    std::shared_ptr<const OcclusionUse> occlusion;
    Mat4 toWorld{1};
    Vec4 color{1};  ///< Taken from the material at once: hooks change it between cameras.
    Vec3 emission{0};
    Lighting lighting;
    int sortingOrder = 0;
    bool isSolid = true;  ///< Drawn without blending.
    bool writesDepth = true;
    bool castsShadow = true;
    bool takesShadow = true;
};

/// A canvas, a line or the particles of one system.
struct FlatItem {
    std::vector<FlatBatch> batches;
    int sortingOrder = 0;
};

/// Everything one camera sees in one frame, cut loose from the scene, so that it can be drawn then or later.
struct View {
    std::uint64_t cameraId = 0;
    Mat4 viewProjection{1};
    Rect viewport{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target;
    std::optional<Vec4> backdrop;

    Vec3 sky{0};
    Vec3 ground{0};
    std::optional<Vec3> toShadowLight;

    std::vector<MeshItem> meshes;
    std::vector<FlatItem> flats;
    std::vector<FlatItem> canvases;

    Finish finish;
    std::vector<std::shared_ptr<const Material>> effects;
    bool keepsDepth = false;
};

}  // namespace engine
