/*
 * Manages the surfaces that pictures are drawn into: a TextureTarget, which shaders can read
 * afterwards, and a MultisampleTarget, whose samples Resolve copies down into one. The
 * multisampled buffers are shared, and a user may leave its picture in them by calling Hold with a
 * callback that takes it out. Begin runs that callback before another user draws or the buffers
 * are replaced.
 */
#include "engine/render/gpu/Targets.h"

#include <epoxy/gl.h>

#include <glm/common.hpp>

namespace engine::gpu {
namespace {

constexpr int kSamples = 4;
// Used for both the multisampled depth and the plain depth textures, since copying depth between
// framebuffers requires equal formats.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

// Clearing depth does nothing while the depth mask is off, so it is turned on first.
void ClearToNothing() {
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Attaches to whichever framebuffer is bound, so bind the right one before calling.
void Attach(GlRenderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

bool TextureTarget::Resize(glm::ivec2 size) {
    // False means that the contents are kept; true, that they are new and cleared.
    if (size == size_) return false;
    size_ = size;
    // Storage made by glTexStorage2D cannot change its size, so a new texture is needed.
    texture_ = {};
    const GLenum depthFormat = holds_ == Holds::ShadowDepth ? GL_DEPTH_COMPONENT16 : kDepthFormat;
    BindTexture(kUploadUnit, texture_.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, IsDepth() ? depthFormat : GL_RGBA8, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, holds_ == Holds::ShadowDepth ? GL_LINEAR : GL_NEAREST);
    // Sampling then compares a reference with the stored depth, and the linear filter blends the
    // results of neighbouring texels.
    if (holds_ == Holds::ShadowDepth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, IsDepth() ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_.Id(), 0);
    // A scissor left on from earlier drawing would confine the clearing to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    ClearToNothing();
    return true;
}

/// Multisampled textures came with OpenGL ES 3.1.
constexpr int kVersionOfSampleTextures = 31;

MultisampleTarget::MultisampleTarget()
    : canBeHeld_(IsSoftwareRenderer() && epoxy_gl_version() >= kVersionOfSampleTextures) {}

void MultisampleTarget::Hold(const void* holder, std::function<void()> takeOut) {
    // Another holder's picture is rescued first. The same holder only replaces its callback, and
    // the old one is not run.
    if (holder_ != holder) TakeOut();
    holder_ = holder;
    takeOut_ = std::move(takeOut);
}

// Forgets the picture without running the callback; a call from anyone but the holder changes
// nothing.
void MultisampleTarget::Release(const void* holder) {
    if (holder_ != holder) return;
    holder_ = nullptr;
    takeOut_ = {};
}

void MultisampleTarget::TakeOut() {
    holder_ = nullptr;
    // Emptied before it runs, so a callback that comes back to this target cannot run twice.
    if (takeOut_) std::exchange(takeOut_, {})();
}

void MultisampleTarget::Begin(glm::ivec2 size, const PixelRect& rect, const void* user) {
    const bool grows = size.x > size_.x || size.y > size_.y;
    // Growing replaces the storage, so even the user's own held picture must be taken out. This
    // comes before the binding below, as the callback may bind other framebuffers.
    if (holder_ != user || grows) TakeOut();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    if (grows) {
        // The buffers never shrink: 800 by 200 followed by 300 by 600 makes 800 by 600. The
        // viewport therefore uses the size asked for.
        size_ = glm::max(size, size_);
        if (canBeHeld_) {
            colorSamples_ = {};
            glActiveTexture(GL_TEXTURE0 + kUploadUnit);
            glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colorSamples_.Id());
            glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, kSamples, GL_RGBA8, size_.x, size_.y, GL_TRUE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, colorSamples_.Id(),
                                   0);
        } else {
            Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size_);
        }
        Attach(depth_, GL_DEPTH_ATTACHMENT, kDepthFormat, size_);
    }
    glViewport(0, 0, size.x, size.y);
    SetScissor(rect);
    ClearToNothing();
}

void MultisampleTarget::Resolve(const PixelRect& rect, TextureTarget& target) {
    const GLbitfield bit = target.IsDepth() ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    // A blit obeys the scissor too. Both rectangles are the same because OpenGL ES cannot move or
    // scale while resolving samples.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(rect.x, rect.y, rect.Right(), rect.Top(), rect.x, rect.y, rect.Right(), rect.Top(), bit,
                      GL_NEAREST);
}

}  // namespace engine::gpu
