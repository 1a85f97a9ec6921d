#pragma once

#include "engine/render/gpu/ShadowMap.h"

namespace engine::gpu {

/// What a camera last saw, antialiased and on a transparent ground. Only the parts that changed are drawn again.
class CameraPicture {
public:
    CameraPicture(Resources& resources, Brush& brush, MultisampleTarget& samples)
        : resources_(resources), brush_(brush), samples_(samples) {}

    /// Returns the parts that it drew again.
    std::vector<PixelRect> Update(const View& view, const DrawList& list, IVec2 size);

    /// The part of the picture that holds anything; the rest of it is stale.
    const PixelRect& Used() const { return used_; }
    /// Whether the last update saw it anew: another camera, light or size.
    bool WasReframed() const { return damage_.WasResetLast(); }
    GlName Colors() { return colors_.Texture(); }
    /// Only for a view that keeps its depth.
    GlName Depths() { return depths_.Texture(); }

private:
    std::vector<Damage::Mark> Marks(const View& view, const DrawList& list);
    void MarkShadows(const View& view, std::vector<Damage::Mark>& marks);
    void Draw(const View& view, const DrawList::Entries& entries, const PixelRect& rect);
    void DrawFading(const View& view, const DrawList::Entries& entries, const PixelRect& rect);

    Resources& resources_;
    Brush& brush_;
    MultisampleTarget& samples_;
    TextureTarget colors_;
    TextureTarget depths_{TextureTarget::Holds::CameraDepth};
    ShadowMap shadows_;
    Damage damage_;
    PixelRect used_;
};

}  // namespace engine::gpu
