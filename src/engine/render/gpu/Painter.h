#pragma once

#include <map>

#include "engine/render/Screenshot.h"
#include "engine/render/gpu/CameraPicture.h"

namespace engine::gpu {

/// Draws views and overlays into the window or into render textures. It owns all that the renderer keeps on the GPU.
class Painter {
public:
    Painter();

    /// `area` of the default framebuffer stands for the screen.
    void BeginFrame(const PixelRect& area);
    void Paint(const View& view);
    void PaintOverlay(const FlatItem& overlay);
    void EndFrame();

    /// Real pixels for each pixel of the game's screen, in the last frame begun.
    float PixelScale() const;
    Screenshot ReadBack() const;

private:
    struct Surface {
        GlName framebuffer;
        PixelRect viewport;
    };
    struct KeptPicture {
        CameraPicture picture;
        bool wasUsed = true;
    };

    Surface SurfaceFor(const View& view);
    CameraPicture& PictureFor(const View& view);
    void Compose(const View& view, const DrawList& list, const PixelRect& viewport, const PixelRect& used);
    void FinishRect(const View& view, const PixelRect& viewport, const PixelRect& rect, bool backdrop, bool picture);
    void ApplyEffect(const Material& effect, const Surface& surface);

    Resources resources_;
    Brush brush_{resources_};
    MultisampleTarget samples_;
    TextureTarget effectSource_;
    std::map<std::uint64_t, KeptPicture> pictures_;
    PixelRect area_;
};

}  // namespace engine::gpu
