#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "engine/render/PixelRect.h"

/// The renderer's dealings with OpenGL.
namespace engine::gpu {

/// OpenGL's own types for the name of an object and for a constant.
using GlName = unsigned;
using GlEnum = unsigned;

enum class GlKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

GlName MakeObject(GlKind kind);
void DeleteObject(GlKind kind, GlName name);

/// Owns one OpenGL object, made on first use.
template <GlKind kKind>
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() {
        if (name_ != 0) DeleteObject(kKind, name_);
    }

    GlName Id() {
        if (name_ == 0) name_ = MakeObject(kKind);
        return name_;
    }

private:
    GlName name_ = 0;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlTexture = GlObject<GlKind::Texture>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlProgram = GlObject<GlKind::Program>;

/// The texture units that have a fixed job; a material's textures follow them.
enum TextureUnit { kUploadUnit, kShadowUnit, kOcclusionUnit, kDepthUnit, kMainUnit, kFirstMaterialUnit };

void BindTexture(int unit, GlName texture);

/// Mesa's, which does all its work on the processor.
bool IsSoftwareRenderer();
void BindVolume(int unit, GlName texture);
/// Sets how the bound texture is read.
void SetSampling(GlEnum kind, GlEnum filter, bool repeats = false);

void FillBuffer(GlEnum kind, GlBuffer& buffer, std::span<const std::byte> data, GlEnum usage);
/// Feeds a shader's input from floats of the bound vertex buffer.
void SetAttribute(unsigned location, int floats, int stride, std::size_t offset);

void Switch(GlEnum feature, bool on);
void SetViewport(const PixelRect& rect);
void SetScissor(const PixelRect& rect);

}  // namespace engine::gpu
