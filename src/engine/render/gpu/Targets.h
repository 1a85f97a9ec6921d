#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gpu/GlObject.h"

namespace engine::gpu {

/// A texture that can be drawn into.
class TextureTarget {
public:
    enum class Holds { Color, ShadowDepth, CameraDepth };

    explicit TextureTarget(Holds holds = Holds::Color) : holds_(holds) {}

    /// Gives it this size. Returns whether it had another, in which case it is now cleared.
    bool Resize(glm::ivec2 size);

    bool IsDepth() const { return holds_ != Holds::Color; }
    PixelRect Whole() const { return {0, 0, size_.x, size_.y}; }
    GlName Texture() { return texture_.Id(); }
    GlName Framebuffer() { return framebuffer_.Id(); }

private:
    Holds holds_;
    glm::ivec2 size_{0};
    GlTexture texture_;
    GlFramebuffer framebuffer_;
};

/// The multisampled colour and depth buffers that all cameras use in turn.
class MultisampleTarget {
public:
    /// Binds it for drawing, grown to at least this size, with `rect` cleared and nothing drawn outside it.
    void Begin(glm::ivec2 size, const PixelRect& rect);

    /// Copies `rect` of whichever buffer `target` holds into it, averaging the colour samples.
    void Resolve(const PixelRect& rect, TextureTarget& target);

private:
    glm::ivec2 size_{0};
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    GlFramebuffer framebuffer_;
};

}  // namespace engine::gpu
