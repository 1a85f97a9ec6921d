#pragma once

#include "engine/render/PixelRect.h"

namespace engine {

/// An OpenGL context without a window, for tools and tests. While it lives, the renderer is initialised on it.
class OffscreenContext {
public:
    /// Throws when the machine has no usable OpenGL.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// What to pass to Renderer::DrawFrame.
    PixelRect Area() const { return area_; }

private:
    PixelRect area_;
    void* display_ = nullptr;
};

}  // namespace engine
