#pragma once

#include "engine/render/gpu/CameraPicture.h"

namespace engine::gpu {

/// One view, ready to be laid on the screen or on a texture: its backdrop, canvases, picture and effects.
class Layer {
public:
    /// Brings `picture` up to date.
    Layer(View view, const PixelRect& viewport, CameraPicture& picture, Resources& resources, Brush& brush);
    Layer(const Layer&) = delete;

    /// Adds a mark for all that it lays down, and the rectangles in which its picture has just changed.
    void AddChanges(std::vector<Damage::Mark>& marks, std::vector<PixelRect>& spoiled) const;

    /// Stays the same while nothing changes but what moves inside an unchanged picture: its setting, its canvases
    /// around the picture and the way the picture is seen.
    std::uint64_t Arrangement() const;

    /// Whether nothing that was in `rect` before shows through.
    bool Covers(const PixelRect& rect) const { return view_.backdrop && viewport_.Intersection(rect) == rect; }

    /// Draws its part of `rect` into `framebuffer`. Effects get their copy of the picture in `scratch`.
    void Draw(GlName framebuffer, const PixelRect& rect, TextureTarget& scratch);

private:
    /// Adds the marks of all but the picture itself, and returns the fingerprint of the setting.
    std::uint64_t AddArrangement(std::vector<Damage::Mark>& marks) const;
    void DrawBatches(const DrawList::Entries& entries, const PixelRect& rect);
    void FinishRect(const PixelRect& rect, bool backdrop, bool picture);
    void ApplyEffect(const Material& effect, GlName framebuffer, TextureTarget& scratch);

    View view_;
    DrawList list_{view_};
    PixelRect viewport_;
    CameraPicture& picture_;
    Resources& resources_;
    Brush& brush_;
    /// The part of the viewport that the picture takes.
    PixelRect used_;
    std::vector<PixelRect> redrawn_;
};

}  // namespace engine::gpu
