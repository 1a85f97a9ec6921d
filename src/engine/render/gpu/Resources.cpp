#include "engine/render/gpu/Resources.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/base/Log.h"
#include "engine/model/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/frame/Fingerprint.h"
#include "engine/render/frame/OcclusionField.h"

namespace engine::gpu {

/// Long enough for a wall that was turned away or a close-up that was shut to come back.
constexpr int kIdleFramesOfAMesh = 150;

static void SetPackedAttribute(GLuint location, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, type, /*normalized=*/GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

namespace {

void Upload(const Mesh& mesh, MeshBuffers& buffers) {
    buffers.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glBindVertexArray(buffers.layout.Id());
    FillBuffer(GL_ARRAY_BUFFER, buffers.vertices, std::as_bytes(std::span(mesh.vertices)), GL_STATIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, std::as_bytes(std::span(mesh.indices)), GL_STATIC_DRAW);
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetPackedAttribute(1, GL_INT_2_10_10_10_REV, offsetof(Vertex, packedNormal));
    SetPackedAttribute(2, GL_UNSIGNED_BYTE, offsetof(Vertex, packedColor));
}

/// Gives the bound texture its size and format.
void Allocate(const Texture& texture) {
    const bool isAlpha = texture.PixelFormat() == Texture::Format::Alpha;
    glTexStorage2D(GL_TEXTURE_2D, 1, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height());
    if (!isAlpha) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

/// Sends whole rows, which lie together in memory, to the bound texture.
void UploadRows(const Texture& texture, int first, int count) {
    const GLenum format = texture.PixelFormat() == Texture::Format::Alpha ? GL_RED : GL_RGBA;
    const std::uint8_t* bytes = texture.Pixels().data() + texture.Pixels().size() / texture.Height() * first;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, format, GL_UNSIGNED_BYTE, bytes);
}

}  // namespace

void MeshBuffers::Draw() {
    glBindVertexArray(layout.Id());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

Resources::Resources() : white_(Texture::Create(1, 1)), clear_(Texture::Create(1, 1)) {
    white_->Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Program* Resources::FindProgram(std::string_view vertexShader, std::string_view fragmentShader,
                                std::string_view defines) {
    auto found = programs_.find(std::tuple(vertexShader, fragmentShader, defines));
    if (found == programs_.end()) {
        found = programs_.emplace(std::tuple(vertexShader, fragmentShader, defines), std::nullopt).first;
        try {
            std::apply([&](const auto&... names) { found->second.emplace(names...); }, found->first);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
        }
    }
    return found->second ? &*found->second : nullptr;
}

MeshBuffers& Resources::Buffers(const std::shared_ptr<const Mesh>& mesh) {
    auto& entry = meshes_[mesh.get()];
    if (entry.original.expired()) {
        entry.original = mesh;
        entry.copy.serial = ++meshSerial_;
        Upload(*mesh, entry.copy);
    }
    entry.copy.idleFrames = 0;
    return entry.copy;
}

Resources::TextureCopy& Resources::CopyOf(const std::shared_ptr<Texture>& texture) {
    auto& entry = textures_[texture.get()];
    if (entry.original.expired()) entry = {texture, TextureCopy()};
    return entry.copy;
}

TextureTarget& Resources::TargetOf(const std::shared_ptr<RenderTexture>& texture) {
    return CopyOf(texture).target;
}

GLuint Resources::TextureOf(const std::shared_ptr<Texture>& texture) {
    if (!texture) return TextureOf(white_);
    TextureCopy& copy = CopyOf(texture);
    const bool isFilmed = texture->Pixels().empty();
    if (isFilmed && copy.target.Whole().IsEmpty()) return TextureOf(clear_);
    const GLuint id = isFilmed ? copy.target.Texture() : copy.uploaded.Id();
    BindTexture(kUploadUnit, id);
    SetSampling(GL_TEXTURE_2D, texture->filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR, texture->repeats);
    if (isFilmed) return id;

    const PixelRect written = texture->TakeWritten();
    if (!std::exchange(copy.isAllocated, true)) {
        Allocate(*texture);
        UploadRows(*texture, 0, texture->Height());
    } else if (!written.IsEmpty()) {
        UploadRows(*texture, written.y, written.height);
    }
    return id;
}

GLuint Resources::VolumeOf(const OcclusionUse* use) {
    const std::uint64_t key = use ? Fingerprint().Add(use->field->Serial()).AddAll(use->weights).Value() : 0;
    const auto [entry, isNew] = volumes_.try_emplace(key);
    Volume& volume = entry->second;
    volume.wasUsed = true;
    if (isNew) {
        const glm::ivec3 size = use ? use->field->Size() : glm::ivec3(1);
        const auto cells = use ? use->field->Mix(use->weights) : std::vector<std::uint8_t>(1);
        BindVolume(kUploadUnit, volume.texture.Id());
        glTexImage3D(GL_TEXTURE_3D, 0, GL_R8, size.x, size.y, size.z, 0, GL_RED, GL_UNSIGNED_BYTE, cells.data());
        SetSampling(GL_TEXTURE_3D, GL_LINEAR);
    }
    return volume.texture.Id();
}

void Resources::EndFrame() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    for (auto& [mesh, entry] : meshes_) {
        if (++entry.copy.idleFrames > kIdleFramesOfAMesh) entry.original.reset();
    }
    std::erase_if(meshes_, isOrphan);
    std::erase_if(textures_, isOrphan);
    std::erase_if(volumes_, [](const auto& entry) { return !entry.second.wasUsed; });
    for (auto& [key, volume] : volumes_) volume.wasUsed = false;
}

}  // namespace engine::gpu
