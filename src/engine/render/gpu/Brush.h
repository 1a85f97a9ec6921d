#pragma once

#include <array>
#include <compare>
#include <set>

#include "engine/render/Material.h"
#include "engine/render/frame/View.h"
#include "engine/render/gpu/Resources.h"

namespace engine::gpu {

/// Where triangles go in the bound framebuffer.
struct Placement {
    Mat4 viewProjection{1};
    PixelRect viewport;
    PixelRect scissor;
    bool depthTest = false;
};

/// The part of a viewport that a drawing can reach, in its pixels; none is all of it.
struct Cropping {
    PixelRect viewport;
    PixelRect rect;
};

/// What a software renderer builds a pipeline of its own for, the first time that it is drawn with: a program, the
/// state around it and the kind of target.
struct DrawState {
    std::string program;
    std::array<int, 4> blend{};  ///< None, or the factors for colour and for alpha, source first.
    bool depthTest = false;
    bool depthWrite = false;
    bool colorWrite = false;
    int samples = 0;
    bool toScreen = false;

    auto operator<=>(const DrawState&) const = default;
};

/// Sets up materials and makes the draw calls.
class Brush {
public:
    explicit Brush(Resources& resources);

    /// These change whenever drawing the thing would give other pixels.
    std::uint64_t FingerprintOf(const MeshItem& item);
    std::uint64_t FingerprintOf(const FlatBatch& batch);

    /// Draws a model into the bound viewport and scissor. `toShadowMap` goes from world space to the bound map. With
    /// `within`, the scissor's rectangle of `viewport`, only the triangles that may reach it are sent.
    void Draw(const MeshItem& item, const View& view, const Mat4& toShadowMap, float shadowOffset,
              const Cropping& within = {});
    void DrawDepth(const MeshItem& item, const Mat4& viewProjection, const Cropping& within = {});
    /// The direction in which the item is seen, in its own space. Zero in perspective, and when its back shows too.
    static Vec3 SightOf(const MeshItem& item, const Mat4& viewProjection);
    void Draw(const FlatBatch& batch, const Placement& placement);

    /// Fills `rect` through the program in use, with uv running across `viewport`.
    void Fill(Program& program, const PixelRect& viewport, const PixelRect& rect);

    /// Puts the material's program for flat triangles to use, with its values; nothing when it is broken.
    Program* Use(const Material& material);

    static void SetBlend(Material::Blend blend);

    /// While set, every state drawn in is added to `states`. Slow.
    void RecordStates(std::set<DrawState>* states) { recorded_ = states; }

private:
    const Material& MaterialOf(const FlatBatch& batch) const;
    std::uint64_t FingerprintOf(const Material& material, std::string_view vertexShader);
    std::string_view VariantFor(const Material& material, const Lighting& lighting);
    Program* Use(const Material& material, std::string_view vertexShader, const MaterialProperties* overrides,
                 std::string_view defines = "");
    void SetOcclusion(Program& program, const OcclusionUse* use);
    void DrawTriangles(const Program& program, std::span<const FlatVertex> vertices,
                       std::span<const std::uint32_t> indices);
    void Record(const Program& program);

    Resources& resources_;
    std::shared_ptr<const Material> plain_ = Material::WithShader("unlit");
    std::shared_ptr<const Material> textured_ = Material::WithShader("textured");
    GlVertexArray flatLayout_;
    GlBuffer flatVertices_;
    GlBuffer flatIndices_;
    std::set<DrawState>* recorded_ = nullptr;
};

}  // namespace engine::gpu
