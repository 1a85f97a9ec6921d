/*
 * Opens the SDL window and its OpenGL ES context, starts the renderer on them and takes all down
 * again. Picture fits the game's screen into the window's real pixels, and ToScreen inverts that
 * for pointer positions. Both work from the current drawable size, so resizing needs no stored
 * state. Cursors are made on first use and kept until Close.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <utility>

#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void OpenDisplay() {
    // Touches should not arrive a second time as mouse events, and the click that focuses the
    // window should reach the game as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (hasDisplay && SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // SDL falls back to a window that nobody can see; take that only when it was asked for.
    const std::string driver = hasDisplay ? SDL_GetCurrentVideoDriver() : "offscreen";
    // Without any of the three variables SDL is not started, and the assumed "offscreen" leads to
    // the error here. Setting SDL_VIDEODRIVER to offscreen explicitly passes.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

/// A cream magnifying glass with an ink outline; its hot spot is the middle of the lens.
SDL_Cursor* DrawMagnifier() {
    constexpr int kSide = 32;
    constexpr int kLens = 12;
    constexpr float kRadius = 8.5f;
    const Vec3 ink(44, 49, 69), cream(243, 233, 214);
    std::array<glm::u8vec4, kSide * kSide> pixels;
    for (int i = 0; i < kSide * kSide; ++i) {
        const Vec2 point = Vec2(i % kSide, i / kSide) - Vec2(kLens);
        // Distance to the edge of a ring 2.4 pixels thick, negative inside it. The lens centre
        // gives 8.5 - 1.2 = 7.3, far enough out to be transparent.
        const float ring = std::abs(glm::length(point) - kRadius) - 1.2f;
        // The handle is a thick line along the diagonal: the point is projected onto it, and the
        // clamp sets its two ends.
        const float handle = glm::distance(point, Vec2(Clamp((point.x + point.y) / 2, 7.5f, 15))) - 1.6f;
        const float distance = std::min(ring, handle);
        // Opacity is full up to a distance of 0.8 and fades to nothing at 1.8, which leaves an
        // outline with a soft edge.
        pixels[i] = Vec4(Lerp(cream, ink, distance + 0.5f), 255 * Clamp01(1.8f - distance));
    }
    // The surface borrows the pixels, so the array must outlive it. The cursor has its own copy,
    // and the surface can go at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, kLens, kLens);
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

Window::Window(const std::string& title, IVec2 size, bool fullscreen, bool vsync) {
    try {
        OpenDisplay();
        // The attributes apply to windows and contexts created afterwards, so they come before
        // both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_ =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        // Without a window the context stays null too, so this one check covers both failures.
        if (!context_) Fail("OpenGL ES 3.0 is not available");
        SDL_SetWindowMinimumSize(window_, size.x / 4, size.y / 4);
        SDL_GL_SetSwapInterval(vsync);
        SDL_StopTextInput();
        Renderer::Initialise();
    } catch (...) {
        // The destructor does not run when a constructor throws. Close copes with a window or
        // context that was never made.
        Close();
        throw;
    }
}

Window::~Window() {
    // The renderer goes first, while its context still exists.
    Renderer::Shutdown();
    Close();
}

void Window::Close() {
    for (const auto& [shape, cursor] : cursors_) SDL_FreeCursor(cursor);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

IVec2 Window::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // At least one pixel each way, so that later divisions never meet a zero.
    return glm::max(size, 1);
}

PixelRect Window::Picture() const {
    const IVec2 pixels = PixelSize();
    const Vec2 fit = Vec2(pixels) / Screen::Size();
    // The smaller ratio decides. A 1280x720 screen in 1600x1200 pixels has ratios 1.25 and 1.67,
    // so the picture is 1600x900 with bars of 150 above and below.
    const IVec2 size = glm::max(IVec2(glm::round(Screen::Size() * std::min(fit.x, fit.y))), 1);
    return {(pixels.x - size.x) / 2, (pixels.y - size.y) / 2, size.x, size.y};
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    const PixelRect picture = Picture();
    // Fractions run down from the top, the game's screen up from the bottom. In the 1600x1200
    // example, (0.5, 0.25) is pixel (800, 900) and lands at (640, 600). Points on the bars give
    // positions outside the screen.
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize());
    return (pixel - Vec2(picture.x, picture.y)) / Vec2(picture.width, picture.height) * Screen::Size();
}

Vec2 Window::Size() const {
    IVec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int Window::RefreshRate() const {
    constexpr int kUsualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    // A failed query leaves the rate at 0, and this makes it 60. Slower displays also count as 60.
    return std::max(mode.refresh_rate, kUsualRate);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::ShowCursor(CursorShape shape) {
    // cursor_ starts as Arrow, so asking for the arrow first leaves SDL's default cursor in place.
    if (std::exchange(cursor_, shape) == shape) return;
    SDL_ShowCursor(shape != CursorShape::Hidden);
    SDL_Cursor*& cursor = cursors_[shape];
    if (!cursor && shape == CursorShape::Magnifier) cursor = DrawMagnifier();
    // Also the fallback when the magnifier could not be made.
    if (!cursor)
        cursor = SDL_CreateSystemCursor(shape == CursorShape::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(cursor);
}

}  // namespace engine
