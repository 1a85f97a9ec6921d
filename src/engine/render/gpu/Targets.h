#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gpu/GlObject.h"

namespace engine::gpu {

/// A texture that can be drawn into: colour, or depth when `format` is a depth format.
class TextureTarget {
public:
    explicit TextureTarget(GLenum format = GL_RGBA8) : format_(format) {}

    /// Gives it this size. Returns whether it had another, in which case it is now cleared.
    bool Resize(glm::ivec2 size);

    PixelRect Whole() const { return {0, 0, size_.x, size_.y}; }
    GLuint Texture() { return texture_.Id(); }
    GLuint Framebuffer() { return framebuffer_.Id(); }

private:
    GLenum format_;
    glm::ivec2 size_{0};
    GlTexture texture_;
    GlFramebuffer framebuffer_;
};

/// The multisampled colour and depth buffers that all cameras use in turn.
class MultisampleTarget {
public:
    static constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

    /// Binds it for drawing, grown to at least this size, with `rect` cleared and nothing drawn outside it.
    void Begin(glm::ivec2 size, const PixelRect& rect);

    /// Copies `rect` of the buffer named by `bit` into `target`, averaging the colour samples.
    void Resolve(const PixelRect& rect, TextureTarget& target, GLbitfield bit);

private:
    glm::ivec2 size_{0};
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    GlFramebuffer framebuffer_;
};

}  // namespace engine::gpu
