#pragma once

#include "engine/render/gpu/ShadowMap.h"

namespace engine::gpu {

/// The defines that shaders reading multisampled textures begin with.
inline constexpr const char* kSampleVersion = "#version 310 es\n";

/// What a camera last saw, antialiased and on a transparent ground. Only the parts that changed are drawn again.
class CameraPicture {
public:
    CameraPicture(Resources& resources, Brush& brush, MultisampleTarget& samples)
        : resources_(resources), brush_(brush), samples_(samples) {}
    CameraPicture(CameraPicture&& other) noexcept;
    ~CameraPicture();

    /// Returns the parts that it drew again.
    std::vector<PixelRect> Update(const View& view, const DrawList& list, IVec2 size);

    /// The part of the picture that holds anything; the rest of it is stale.
    const PixelRect& Used() const { return used_; }
    /// Whether the last update saw it anew: another camera, light or size.
    bool WasReframed() const { return damage_.WasResetLast(); }
    /// Binds the picture's colours to `unit` for reading as a texture, or its samples where it holds them. Returns
    /// whether it bound the samples.
    bool BindColors(int unit);
    IVec2 Size() const { return size_; }
    /// Only for a view that keeps its depth.
    GlName Depths() { return depths_.Texture(); }

private:
    std::vector<Damage::Mark> Marks(const View& view, const DrawList& list);
    void MarkShadows(const View& view, std::vector<Damage::Mark>& marks);
    void Draw(const View& view, const DrawList::Entries& entries, const PixelRect& rect);
    void DrawFading(const View& view, const DrawList::Entries& entries, const PixelRect& rect);
    /// Copies into the colours what was drawn into the samples and not yet copied.
    void TakeOut();
    void ResolveColors(const PixelRect& rect);

    Resources& resources_;
    Brush& brush_;
    MultisampleTarget& samples_;
    TextureTarget colors_;
    TextureTarget depths_{TextureTarget::Holds::CameraDepth};
    ShadowMap shadows_;
    Damage damage_;
    PixelRect used_;
    IVec2 size_{0};
    /// Drawn into the samples that this picture holds, and not copied into its colours yet.
    PixelRect owed_;
};

}  // namespace engine::gpu
