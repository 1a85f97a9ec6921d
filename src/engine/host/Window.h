#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/PixelRect.h"
#include "engine/scene/Application.h"

struct SDL_Cursor;
struct SDL_Window;

namespace engine {

/// The game's window with its OpenGL context, on which the renderer runs for as long as the window lives.
class Window {
public:
    /// Throws when there is no display or no usable OpenGL.
    Window(const std::string& title, IVec2 size, bool fullscreen, bool vsync);
    Window(const Window&) = delete;
    ~Window();

    /// Where the game's screen lies in the window, in real pixels: as large as fits, keeping its shape.
    PixelRect Picture() const;
    /// From the window's own coordinates, as fractions of its size from the top left, to the game's screen.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 Size() const;
    bool IsVisible() const;
    int RefreshRate() const;

    void Present();
    void ShowCursor(CursorShape shape);

private:
    IVec2 PixelSize() const;
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::map<CursorShape, SDL_Cursor*> cursors_;
    CursorShape cursor_ = CursorShape::Arrow;
};

}  // namespace engine
