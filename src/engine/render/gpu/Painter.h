#pragma once

#include <chrono>
#include <deque>
#include <map>

#include "engine/render/Screenshot.h"
#include "engine/render/gpu/Layer.h"
#include "engine/render/gpu/Rehearsal.h"

namespace engine::gpu {

/// Draws views and overlays into the window or into render textures. It owns all that the renderer keeps on the GPU.
class Painter {
public:
    Painter();

    /// `area` of the default framebuffer stands for the screen.
    void BeginFrame(const PixelRect& area);
    void Paint(View view);
    void PaintOverlay(FlatItem overlay);
    /// Lays the frame's views on the screen. False when it looks as it did, and nothing was drawn. A frame that took
    /// little time then rehearses some of what the game may draw later; the screen still shows the same.
    bool EndFrame();
    /// Sets the driver going on the frame just drawn and puts off `show`, which presents it, until the driver is next
    /// given something to draw. A software renderer then finishes this frame on its own threads while the logic of
    /// the next runs and its shadows are drawn on the others.
    void ShowLater(std::function<void()> show);
    /// Presents a frame put off by ShowLater, if there is one.
    void ShowNow() { resources_.StartDrawing(); }
    /// Whether all that changed in the last frame moved inside the pictures of cameras that stood still, with the
    /// canvases around them and the overlays as they were.
    bool OnlySceneryMoved() const { return onlySceneryMoved_; }

    /// Rehearses all that is left at once. False when nothing was.
    bool FinishRehearsal();
    void RecordStates(std::set<DrawState>* states) { brush_.RecordStates(states); }

    /// Has the next frames drawn whole.
    void ForgetScreen();

    /// Real pixels for each pixel of the game's screen, in the last frame begun.
    float PixelScale() const;
    Screenshot ReadBack() const;

private:
    struct KeptPicture {
        CameraPicture picture;
        /// Of the texture that the camera films into, and that texture's revision when it last did.
        Damage damage = {};
        std::uint64_t revision = 0;
        bool wasUsed = true;
    };

    KeptPicture& PictureFor(const View& view);
    void PaintTexture(View view);
    std::vector<PixelRect> ScreenDamage();
    void PaintScreen(const PixelRect& rect);
    /// False once there was nothing left to rehearse.
    bool Rehearse();

    Resources resources_;
    Brush brush_{resources_};
    MultisampleTarget samples_;
    TextureTarget effectSource_;
    std::map<std::uint64_t, KeptPicture> pictures_;

    PixelRect area_;
    std::deque<Layer> layers_;
    Damage screenDamage_;
    Rehearsal rehearsal_;
    bool isRehearsed_ = false;
    std::uint64_t arrangement_ = 0;
    bool onlySceneryMoved_ = false;
    std::chrono::steady_clock::time_point frameBegan_;
    bool swapKeepsPicture_;
    int wholeFramesLeft_ = 0;
};

}  // namespace engine::gpu
