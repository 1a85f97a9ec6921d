#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class Material;
class Texture;

/// A corner of a flat triangle. Shaders read it as `a_position`, `a_uv`, `a_color` and `a_extra`.
struct FlatVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Vec4 color{1};  ///< sRGB with straight alpha.
    Vec4 extra{0};  ///< Free for a material's own shader.
};

/// Triangles that share a texture, a material and a clip rectangle.
struct FlatBatch {
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<Texture> texture;    ///< The shader's `_MainTex`; none is white.
    std::shared_ptr<Material> material;  ///< None is the texture times the vertex colour.
    std::optional<Bounds> clip;          ///< In the vertices' space; nothing is drawn outside its picture.
};

/// Something flat that the renderer draws in painter's order: how the interface's canvases reach the screen.
class CanvasSource {
public:
    /// Whether it is drawn after all cameras, with vertex positions in the game's screen pixels.
    virtual bool IsOverlay() const = 0;

    /// Whether `camera` draws it, with vertex positions in world space. Never asked of an overlay.
    virtual bool IsSeenBy(const Camera& camera) const = 0;

    /// Higher orders are drawn later; within one order the nearer canvas is drawn later.
    virtual int SortingOrder() const = 0;

    /// Appends the triangles, back to front. `pixelScale` is the number of real pixels per pixel of the game's screen.
    /// It must leave the scene as it is.
    virtual void CollectBatches(std::vector<FlatBatch>& batches, float pixelScale) = 0;

    /// In the order they began to be drawn.
    static const std::vector<CanvasSource*>& Drawn();

protected:
    virtual ~CanvasSource();

    /// Starts or stops being drawn.
    void SetDrawn(bool drawn);
};

}  // namespace engine
