#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/render/PixelRect.h"
#include "engine/render/Screenshot.h"

namespace engine {

class Camera;

/// Draws the frame: every enabled camera in order, then the overlay canvases. Each frame calls either DrawFrame or
/// SkipFrame. All other render classes work without OpenGL.
class Renderer {
public:
    /// Call once an OpenGL ES 3.0 context is current. Throws when the context is not usable.
    static void Initialise();

    /// Frees everything on the GPU. Call before the context goes.
    static void Shutdown();

    static bool IsInitialised();

    /// Draws into `area` of the default framebuffer, which stands for the game's whole screen, with black around it.
    /// False when the picture is the same as before: then there is nothing to present.
    static bool DrawFrame(PixelRect area);
    /// Sets the driver going on the frame just drawn and puts off `show`, which presents it, until the driver is next
    /// given something to draw: a software renderer finishes the frame on its own threads while the next one's logic
    /// runs and its shadows are drawn.
    static void ShowLater(std::function<void()> show);
    /// Presents a frame put off by ShowLater, if there is one.
    static void ShowNow();
    /// Whether the changes of the last frame drawn were only things moving before cameras that stood still: no canvas,
    /// overlay or camera changed. The host paces such frames as it likes.
    static bool OnlySceneryMoved();

    /// Call when the window may have lost its picture.
    static void ForgetScreen();

    /// Runs the cameras' hooks and draws nothing. What a camera films into a texture is drawn with the next drawn
    /// frame.
    static void SkipFrame();

    /// Frames that change nothing on the screen draw, a part at a time, every material in each way that the game may
    /// draw it, so that the driver has everything ready before play needs it. This draws what is left at once.
    static void FinishWarmUp();

    /// While on, each program and state that drawing uses is noted, as one line. For tests: slow.
    static void RecordDrawStates(bool on);
    static std::set<std::string> RecordedDrawStates();

    /// The work of Camera::Render.
    static void Film(Camera& camera);

    /// The frame just drawn. Call before the buffers are swapped.
    static Screenshot TakeScreenshot();
    static void SaveScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
