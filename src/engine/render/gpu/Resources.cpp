/*
 * Makes GPU copies on first use and finds them again later. Programs are kept by their names and
 * defines, meshes and textures by the address of the original, and occlusion volumes by a
 * fingerprint of their content. Beside an address lies a weak pointer, which tells whether the
 * original still lives. Lookups upload what is new or changed, and EndFrame, called once a frame,
 * sweeps out what has gone or lain idle. One piece of work can also be put off until StartDrawing.
 */
#include "engine/render/gpu/Resources.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/frame/Fingerprint.h"
#include "engine/render/frame/OcclusionField.h"

namespace engine::gpu {
namespace {

/// A tile that the player has left gives up its copies before the next move; uploading is cheap.
constexpr int kIdleFramesOfAMesh = 60;

/// Gives the bound texture its size and format.
void Allocate(const Texture& texture) {
    // An alpha texture is stored as a single red channel. The swizzles make shaders read it as
    // white with that channel as alpha, so they need no case of their own for it.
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
    // Size over height gives the bytes of a row: a 4 by 4 alpha texture has 16 bytes, 4 a row, so
    // row 2 starts at byte 8.
    const std::uint8_t* bytes = texture.Pixels().data() + texture.Pixels().size() / texture.Height() * first;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, format, GL_UNSIGNED_BYTE, bytes);
}

/// Packs each cell with its seven neighbours further along x, y and z: a square of four bytes in each half. Without a
/// graphics card, one such texel blended in the shader is much faster than eight cells filtered.
std::vector<std::uint32_t> ToCubes(std::vector<std::uint8_t> cells, glm::ivec3 size) {
    const std::size_t count = cells.size();
    const std::size_t row = size.x;
    const std::size_t layer = row * size.y;
    // The last cell looks ahead by a layer, a row and one more, so that many zeros are added. For
    // 1 by 1 by 2 cells, 2 grow to 5, and the last cube reads up to index 4.
    cells.resize(count + layer + row + 1);
    const std::uint8_t* cell = cells.data();
    const auto square = [&](std::size_t i) {
        // The lowest byte is the cell itself, then come its neighbours along x, along y and along
        // both. The top byte is made unsigned first, since 128 or more shifted by 24 would reach
        // the sign of an int.
        return cell[i] | cell[i + 1] << 8 | cell[i + row] << 16 | std::uint32_t{cell[i + row + 1]} << 24;
    };
    std::vector<std::uint32_t> cubes(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        cubes[2 * i] = square(i);
        cubes[2 * i + 1] = square(i + layer);
    }
    return cubes;
}

}  // namespace

// TextureOf gives white_ for a null texture and clear_ for a render texture that no camera has
// filled yet.
Resources::Resources() : white_(Texture::Create(1, 1)), clear_(Texture::Create(1, 1)) {
    white_->Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Program* Resources::FindProgram(std::string_view vertexShader, std::string_view fragmentShader,
                                std::string_view defines) {
    auto found = programs_.find(std::tuple(vertexShader, fragmentShader, defines));
    if (found == programs_.end()) {
        // The empty entry goes in before the build and stays if that fails, so the same broken
        // shaders are neither compiled nor logged again. Being in a std::map, a program keeps its
        // address when others are added.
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
    // True for a new entry, whose weak pointer is empty, and also when a new mesh has been given
    // the address of a dead one. The fresh serial tells the shadow map that the old drawing no
    // longer holds.
    if (entry.original.expired()) {
        entry.original = mesh;
        entry.copy.serial = ++meshSerial_;
        entry.copy.Upload(*mesh);
    }
    entry.copy.idleFrames = 0;
    return entry.copy;
}

Resources::TextureCopy& Resources::CopyOf(const std::shared_ptr<Texture>& texture) {
    auto& entry = textures_[texture.get()];
    // Replaces the whole entry, so that a texture at a reused address does not inherit the old
    // storage or its isAllocated flag.
    if (entry.original.expired()) entry = {texture, TextureCopy()};
    return entry.copy;
}

TextureTarget& Resources::TargetOf(const std::shared_ptr<RenderTexture>& texture) {
    return CopyOf(texture).target;
}

GLuint Resources::TextureOf(const std::shared_ptr<Texture>& texture) {
    if (!texture) return TextureOf(white_);
    TextureCopy& copy = CopyOf(texture);
    // A texture without pixels of its own is one that a camera draws, so its picture is in the
    // target and nothing is uploaded.
    const bool isFilmed = texture->Pixels().empty();
    if (isFilmed && copy.target.Whole().IsEmpty()) return TextureOf(clear_);
    const GLuint id = isFilmed ? copy.target.Texture() : copy.uploaded.Id();
    BindTexture(kUploadUnit, id);
    // Set at each lookup, so a changed filter or repeat takes effect at the next use.
    SetSampling(GL_TEXTURE_2D, texture->filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR, texture->repeats);
    if (isFilmed) return id;

    const PixelRect written = texture->TakeWritten();
    // The first use sends all rows, whatever was written. Later ones send only the rows touched,
    // at full width even if the written rectangle is narrower.
    if (!std::exchange(copy.isAllocated, true)) {
        Allocate(*texture);
        UploadRows(*texture, 0, texture->Height());
    } else if (!written.IsEmpty()) {
        UploadRows(*texture, written.y, written.height);
    }
    return id;
}

GLuint Resources::VolumeOf(const OcclusionUse* use) {
    // Equal weights on the same field give the same key, so such users share one volume. Key 0
    // stands for no occlusion: two zero cells.
    const std::uint64_t key = use ? Fingerprint().Add(use->field->Serial()).AddAll(use->weights).Value() : 0;
    const auto [entry, isNew] = volumes_.try_emplace(key);
    Volume& volume = entry->second;
    volume.wasUsed = true;
    if (isNew) {
        const glm::ivec3 size = use ? use->field->Size() : glm::ivec3(1, 1, 2);
        const auto cubes = ToCubes(use ? use->field->Mix(use->weights) : std::vector<std::uint8_t>(2), size);
        BindVolume(kUploadUnit, volume.texture.Id());
        glTexImage3D(GL_TEXTURE_3D, 0, GL_RG32UI, size.x, size.y, size.z, 0, GL_RG_INTEGER, GL_UNSIGNED_INT,
                     cubes.data());
        // Integer textures cannot be filtered by OpenGL; with linear sampling the texture would be
        // incomplete.
        SetSampling(GL_TEXTURE_3D, GL_NEAREST);
    }
    return volume.texture.Id();
}

void Resources::BeforeDrawing(std::function<void()> work) {
    // Without this, work still waiting would be overwritten and never done.
    StartDrawing();
    beforeDrawing_ = std::move(work);
}

void Resources::StartDrawing() {
    // The member is emptied before the work runs, so work that itself calls StartDrawing does not
    // start over.
    if (beforeDrawing_) std::exchange(beforeDrawing_, {})();
}

void Resources::EndFrame() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    for (auto& [mesh, entry] : meshes_) {
        // Buffers sets the count to 0 and each frame's end adds one, so a mesh goes at the end of
        // its 60th frame without use. Resetting the weak pointer makes the entry look orphaned to
        // the sweep below, so this loop must come first.
        if (++entry.copy.idleFrames > kIdleFramesOfAMesh) entry.original.reset();
    }
    std::erase_if(meshes_, isOrphan);
    std::erase_if(textures_, isOrphan);
    // Drops volumes not looked up since the last call. The marks are cleared only afterwards, or
    // every volume would go.
    std::erase_if(volumes_, [](const auto& entry) { return !entry.second.wasUsed; });
    for (auto& [key, volume] : volumes_) volume.wasUsed = false;
}

}  // namespace engine::gpu
