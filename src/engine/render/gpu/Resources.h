#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/frame/View.h"
#include "engine/render/gpu/MeshBuffers.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Targets.h"

namespace engine::gpu {

/// The GPU's copies of shaders, meshes and textures: made when first drawn, dropped when their originals go.
class Resources {
public:
    Resources();

    /// Nothing, after one logged error, when the shaders do not compile.
    Program* FindProgram(std::string_view vertexShader, std::string_view fragmentShader, std::string_view defines = "");

    MeshBuffers& Buffers(const std::shared_ptr<const Mesh>& mesh);

    /// None gives a white texture.
    GlName TextureOf(const std::shared_ptr<Texture>& texture);

    /// Where a camera draws to fill this texture.
    TextureTarget& TargetOf(const std::shared_ptr<RenderTexture>& texture);

    /// None gives a volume without occlusion.
    GlName VolumeOf(const OcclusionUse* use);

    /// Drops what is no longer needed.
    void EndFrame();

    /// Puts `work` off until the driver is next given something to draw, after doing what was put off before.
    void BeforeDrawing(std::function<void()> work);
    /// Does what was put off until the driver draws. Call before anything is drawn or uploaded.
    void StartDrawing();

private:
    template <typename Original, typename Copy>
    struct Entry {
        std::weak_ptr<Original> original;
        Copy copy;
    };
    struct TextureCopy {
        TextureTarget target;
        GlTexture uploaded;
        bool isAllocated = false;
    };
    struct Volume {
        GlTexture texture;
        bool wasUsed = true;
    };

    TextureCopy& CopyOf(const std::shared_ptr<Texture>& texture);

    std::map<std::tuple<std::string, std::string, std::string>, std::optional<Program>, std::less<>> programs_;
    std::unordered_map<const Mesh*, Entry<const Mesh, MeshBuffers>> meshes_;
    std::unordered_map<const Texture*, Entry<Texture, TextureCopy>> textures_;
    std::unordered_map<std::uint64_t, Volume> volumes_;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Texture> clear_;
    std::uint64_t meshSerial_ = 0;
    std::function<void()> beforeDrawing_;
};

}  // namespace engine::gpu
