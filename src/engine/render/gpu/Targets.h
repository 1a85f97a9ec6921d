#pragma once

#include <functional>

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
    MultisampleTarget();

    /// Binds it for drawing by `user`, grown to at least this size, with `rect` cleared and nothing drawn outside it.
    /// A holder that is not `user` is first told to take its picture out.
    void Begin(glm::ivec2 size, const PixelRect& rect, const void* user);

    /// Copies `rect` of whichever buffer `target` holds into it, averaging the colour samples.
    void Resolve(const PixelRect& rect, TextureTarget& target);

    /// A software renderer waits for every sample of a picture to be drawn before it copies them or reads the copy,
    /// holding up the game meanwhile, and the copy costs it a pass over the whole picture. There the samples are a
    /// texture instead, which the screen reads: a camera that has them to itself keeps its picture in them.
    bool CanBeHeld() const { return canBeHeld_; }
    /// While `holder` is the only one to draw here, its whole picture stays in the samples. `takeOut` copies what the
    /// holder still needs into a picture of its own, once another draws here.
    void Hold(const void* holder, std::function<void()> takeOut);
    bool IsHeldBy(const void* holder) const { return holder_ == holder; }
    /// Forgets the holder, without taking anything out.
    void Release(const void* holder);
    /// The multisampled texture of the colours, when they can be held.
    GlName ColorSamples() { return colorSamples_.Id(); }

private:
    void TakeOut();

    bool canBeHeld_;
    const void* holder_ = nullptr;
    std::function<void()> takeOut_;
    glm::ivec2 size_{0};
    GlTexture colorSamples_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    GlFramebuffer framebuffer_;
};

}  // namespace engine::gpu
