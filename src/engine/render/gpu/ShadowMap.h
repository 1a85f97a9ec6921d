#pragma once

#include <optional>

#include "engine/render/frame/Damage.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/gpu/Brush.h"

namespace engine::gpu {

/// The key light's depth picture, fitted to what one camera sees and redrawn only where a caster changed.
class ShadowMap {
public:
    /// Unset, maps are drawn on the processor exactly when the graphics library runs there too: taking in the
    /// triangles would cost it more than drawing them costs here, and here the other cores can share the work.
    static inline std::optional<bool> drawsOnProcessor;

    ShadowMap();

    /// Brings the map up to date and binds it for the shaders.
    void Update(const View& view, const DrawList& list, int size, Resources& resources, Brush& brush);

    /// From world space to the map's coordinates and depth; zero when there are no shadows.
    const Mat4& ToMap() const { return toMap_; }
    /// How far off a surface to look, so that it does not shadow itself.
    float Offset() const { return offset_; }

private:
    void DrawCasters(const View& view, const Mat4& projection, Resources& resources, Brush& brush);
    void DrawOnProcessor(std::span<const MeshItem* const> casters, const Mat4& projection, const PixelRect& rect,
                         Resources& resources);

    TextureTarget depth_{TextureTarget::Holds::ShadowDepth};
    Damage damage_;
    bool onProcessor_;
    Mat4 toMap_{0};
    float offset_ = 0;
};

}  // namespace engine::gpu
