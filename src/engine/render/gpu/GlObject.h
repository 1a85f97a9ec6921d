#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

#include "engine/render/PixelRect.h"

/// The renderer's dealings with OpenGL. Only the renderer's own .cpp files include these headers.
namespace engine::gpu {

/// Owns one OpenGL object, made on first use.
template <typename Kind>
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~GlObject() {
        if (id_ != 0) Kind::Delete(id_);
    }

    GLuint Id() {
        if (id_ == 0) Kind::Make(id_);
        return id_;
    }

private:
    GLuint id_ = 0;
};

struct BufferKind {
    static void Make(GLuint& id) { glGenBuffers(1, &id); }
    static void Delete(GLuint id) { glDeleteBuffers(1, &id); }
};
struct VertexArrayKind {
    static void Make(GLuint& id) { glGenVertexArrays(1, &id); }
    static void Delete(GLuint id) { glDeleteVertexArrays(1, &id); }
};
struct TextureKind {
    static void Make(GLuint& id) { glGenTextures(1, &id); }
    static void Delete(GLuint id) { glDeleteTextures(1, &id); }
};
struct RenderbufferKind {
    static void Make(GLuint& id) { glGenRenderbuffers(1, &id); }
    static void Delete(GLuint id) { glDeleteRenderbuffers(1, &id); }
};
struct FramebufferKind {
    static void Make(GLuint& id) { glGenFramebuffers(1, &id); }
    static void Delete(GLuint id) { glDeleteFramebuffers(1, &id); }
};
struct ProgramKind {
    static void Make(GLuint& id) { id = glCreateProgram(); }
    static void Delete(GLuint id) { glDeleteProgram(id); }
};

using GlBuffer = GlObject<BufferKind>;
using GlVertexArray = GlObject<VertexArrayKind>;
using GlTexture = GlObject<TextureKind>;
using GlRenderbuffer = GlObject<RenderbufferKind>;
using GlFramebuffer = GlObject<FramebufferKind>;
using GlProgram = GlObject<ProgramKind>;

/// The texture units that have a fixed job; a material's textures follow them.
enum TextureUnit { kUploadUnit, kShadowUnit, kOcclusionUnit, kDepthUnit, kMainUnit, kFirstMaterialUnit };

inline void BindTexture(int unit, GLuint texture, GLenum kind = GL_TEXTURE_2D) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, texture);
}

/// Sets how the bound texture is read.
inline void SetSampling(GLenum kind, GLint filter, GLint wrap = GL_CLAMP_TO_EDGE) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(kind, axis, wrap);
}

template <typename Range>
void Fill(GLenum kind, GlBuffer& buffer, const Range& data, GLenum usage) {
    glBindBuffer(kind, buffer.Id());
    glBufferData(kind, static_cast<GLsizeiptr>(data.size() * sizeof data[0]), data.data(), usage);
}

/// Feeds a shader's input from floats of the bound vertex buffer.
inline void SetAttribute(GLuint location, int floats, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

inline void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

inline void SetViewport(const PixelRect& rect) {
    glViewport(rect.x, rect.y, rect.width, rect.height);
}

inline void SetScissor(const PixelRect& rect) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace engine::gpu
