/*
 * Thin wrappers around OpenGL calls. GlObject makes and deletes its object through the first two
 * functions; most of the others change state of the current context, which stays as they leave it.
 * Several act on what is already bound, so binding comes first.
 */
#include "engine/render/gpu/GlObject.h"

#include <epoxy/gl.h>

#include <string_view>

namespace engine::gpu {

// Returns zero when OpenGL makes nothing, which GlObject::Id reads as not made yet, so its next
// call tries again.
GlName MakeObject(GlKind kind) {
    GlName name = 0;
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &name); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &name); break;
        case GlKind::Texture: glGenTextures(1, &name); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &name); break;
        case GlKind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void DeleteObject(GlKind kind, GlName name) {
    switch (kind) {
        case GlKind::Buffer: return glDeleteBuffers(1, &name);
        case GlKind::VertexArray: return glDeleteVertexArrays(1, &name);
        case GlKind::Texture: return glDeleteTextures(1, &name);
        case GlKind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
        case GlKind::Framebuffer: return glDeleteFramebuffers(1, &name);
        case GlKind::Program: return glDeleteProgram(name);
    }
}

void BindTexture(int unit, GlName texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void BindVolume(int unit, GlName texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_3D, texture);
}

// Acts on the active unit. One filter serves shrinking and enlarging, so it has to be GL_NEAREST
// or GL_LINEAR: enlarging accepts no mipmap filter.
void SetSampling(GlEnum kind, GlEnum filter, bool repeats) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(kind, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

bool IsSoftwareRenderer() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

// The bound vertex array keeps the binding of an index buffer, so bind that array first.
void FillBuffer(GlEnum kind, GlBuffer& buffer, std::span<const std::byte> data, GlEnum usage) {
    glBindBuffer(kind, buffer.Id());
    glBufferData(kind, static_cast<GLsizeiptr>(data.size()), data.data(), usage);
}

// With a vertex buffer bound, OpenGL reads the pointer as an offset in bytes into it.
void SetAttribute(unsigned location, int floats, int stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void Switch(GlEnum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetViewport(const PixelRect& rect) {
    glViewport(rect.x, rect.y, rect.width, rect.height);
}

// The test stays on afterwards and also limits clears and blits.
void SetScissor(const PixelRect& rect) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace engine::gpu
