/*
 * Sets OpenGL state and issues the draw calls for models, flat batches and filled rectangles. A
 * draw finds the material's program, loads its uniforms and textures, sets blending, culling and
 * depth, and then sends the triangles. Uniforms and much of the GL state outlast a draw, so each
 * path sets what it relies on or puts back what others do not set. The fingerprints sum up what a
 * draw reads from its item, so that callers can tell when a picture has to be drawn again. Record
 * reads the state back from GL, and therefore runs once everything is set.
 */
#include "engine/render/gpu/Brush.h"

#include <epoxy/gl.h>

#include "engine/base/Time.h"
#include "engine/model/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/Extent.h"
#include "engine/render/frame/Fingerprint.h"
#include "engine/render/frame/OcclusionField.h"

namespace engine::gpu {
namespace {

bool IsParallel(const Mat4& viewProjection) {
    // The bottom row of the matrix makes w; when its x, y and z parts are 0, w is the same for
    // every point and nothing shrinks with distance.
    return viewProjection[0].w == 0 && viewProjection[1].w == 0 && viewProjection[2].w == 0;
}

/// For a drawing that reaches only a part of its viewport, in a view along parallel lines. It reaches a pixel further
/// all round, so that rounding never leaves out a triangle that touches the part.
std::optional<MeshBuffers::Crop> CropOf(const Cropping& within, const Mat4& toView) {
    const PixelRect& whole = within.viewport;
    // No crop means that the whole mesh is sent: for the default Cropping, for a rectangle that
    // covers the viewport, and in perspective.
    if (within.rect.IsEmpty() || whole.IsEmpty() || within.rect.Intersection(whole) == whole || !IsParallel(toView) ||
        toView[3].w <= 0)
        return std::nullopt;
    const Vec2 size(whole.width, whole.height);
    // Turns pixels into the -1 to 1 range of the viewport: in one 200 wide at x 0, a part starting
    // at 50 is widened to 49, which gives -0.51.
    const auto across = [&](int x, int y) { return Vec2(x - whole.x, y - whole.y) / size * 2.0f - 1.0f; };
    // Along parallel lines every point has the same w, which the crop's matrix divides by at once.
    return MeshBuffers::Crop{toView * (1 / toView[3].w), across(within.rect.x - 1, within.rect.y - 1),
                             across(within.rect.Right() + 1, within.rect.Top() + 1)};
}

constexpr std::string_view kMeshShader = "mesh";
constexpr std::string_view kFlatShader = "flat";

/// How far off a surface the occlusion is read, so that the surface does not darken itself.
constexpr float kOcclusionOffsetInCells = 2.4f;

/// Shaders' time starts over before a float gets too coarse for smooth motion.
constexpr double kTimePeriod = 3600;

float ShaderTime() {
    // The remainder is taken in double before narrowing. At the wrap the time falls from just
    // under 3600 to 0, so only motion whose period divides 3600 runs on unbroken.
    return static_cast<float>(std::fmod(Time::Now(), kTimePeriod));
}

/// Models carry no texture coordinates: they run across the mesh's bounds, as seen along its thinnest axis.
std::array<Vec4, 2> UvPlanes(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    const bool facesZ = size.z <= size.x && size.z <= size.y;
    // Picks the two axes other than the thinnest; on a tie z counts as thinnest first, then y.
    const IVec2 axes = facesZ ? IVec2(0, 1) : size.y <= size.x ? IVec2(0, 2) : IVec2(2, 1);
    std::array<Vec4, 2> planes{Vec4(0), Vec4(0)};
    for (int i = 0; i < 2; ++i) {
        // An axis without size leaves its plane at zero, so that coordinate is 0 throughout
        // instead of a division by zero.
        if (size[axes[i]] <= 0) continue;
        // Each plane is a scale on one axis and an offset in w. Bounds from -2 to 2 give 0.25 and
        // 0.5, which takes -2 to 0 and 2 to 1.
        planes[i][axes[i]] = 1 / size[axes[i]];
        planes[i].w = -bounds.min[axes[i]] / size[axes[i]];
    }
    return planes;
}

void SetCulling(const MeshItem& item) {
    Switch(GL_CULL_FACE, !item.material->doubleSided);
    // A negative determinant means a mirrored model, whose triangles wind the other way round;
    // without the switch its front would be culled.
    glFrontFace(glm::determinant(Mat3(item.toWorld)) < 0 ? GL_CCW : GL_CW);
}

// Works on the program in use, so Use has to come first. A null value or one of another kind falls
// back to zeros, or to the identity for a matrix, which also clears what an earlier material left
// in the uniform.
void SetNumbers(const Program::Parameter& parameter, const MaterialProperties::Value* value) {
    const float* number = std::get_if<float>(value);
    const Vec4* vector = std::get_if<Vec4>(value);
    const Mat4* matrix = std::get_if<Mat4>(value);
    // A single number fills all four parts: 0.5 becomes (0.5, 0.5, 0.5, 0.5). Scalar parameters
    // below read x of a vector.
    const Vec4 v = vector ? *vector : Vec4(number ? *number : 0);
    const Mat4 m = matrix ? *matrix : Mat4(1);
    switch (parameter.type) {
        case GL_FLOAT_VEC2: return glUniform2fv(parameter.location, 1, &v.x);
        case GL_FLOAT_VEC3: return glUniform3fv(parameter.location, 1, &v.x);
        case GL_FLOAT_VEC4: return glUniform4fv(parameter.location, 1, &v.x);
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(parameter.location, 1, GL_FALSE, &m[0].x);
        case GL_INT: return glUniform1i(parameter.location, static_cast<GLint>(v.x));
        default: return glUniform1f(parameter.location, v.x);
    }
}

}  // namespace

/// Lit shaders leave out the lamps that do not reach the item, which a software renderer would work out per pixel
/// only to add nothing.
std::string_view Brush::VariantFor(const Material& material, const Lighting& lighting) {
    const Program* full = resources_.FindProgram(kMeshShader, material.shader);
    if (!full || !full->Has("u_lampColors")) return "";
    constexpr std::array<std::string_view, Lighting::kLamps> kFewerLamps{"#define LAMPS 0\n", "#define LAMPS 1\n"};
    // The index of the first black colour is the number of lamps, as ViewBuilder fills them from
    // the front. None or one gets a variant of its own; two or more use the full program.
    const auto lit = std::ranges::find(lighting.lampColors, Vec3(0)) - lighting.lampColors.begin();
    return static_cast<std::size_t>(lit) < kFewerLamps.size() ? kFewerLamps[lit] : "";
}

Brush::Brush(Resources& resources) : resources_(resources) {
    // The layout remembers the buffer bound at the time of each SetAttribute call, so both are
    // bound first. The locations 0 to 3 have to match the inputs of the flat vertex shader.
    glBindVertexArray(flatLayout_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices_.Id());
    SetAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    SetAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    SetAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
    SetAttribute(3, 4, sizeof(FlatVertex), offsetof(FlatVertex, extra));
}

const Material& Brush::MaterialOf(const FlatBatch& batch) const {
    return batch.material ? *batch.material : batch.texture ? *textured_ : *plain_;
}

std::uint64_t Brush::FingerprintOf(const Material& material, std::string_view vertexShader) {
    const Program* program = resources_.FindProgram(vertexShader, material.shader);
    // Time counts only where the shader reads it, so that animated materials change from frame to
    // frame while still ones keep their fingerprint.
    const float time = program && program->Has("u_time") ? ShaderTime() : 0;
    return Fingerprint()
        .Add(program, time, material.Digest(), material.blend, material.doubleSided, material.depthTest)
        .Value();
}

// Whatever Draw reads from the item has to be covered here, or a change would leave old pixels
// standing. isSolid follows from colour, blend and depth test, which are in; values of the view,
// such as the sky, go into the setting in CameraPicture::Update.
std::uint64_t Brush::FingerprintOf(const MeshItem& item) {
    Fingerprint fingerprint;
    fingerprint.Add(resources_.Buffers(item.mesh).serial, FingerprintOf(*item.material, kMeshShader), item.toWorld);
    fingerprint.Add(item.color, item.emission, item.lighting, item.sortingOrder, item.takesShadow);
    if (item.overrides) fingerprint.Add(item.overrides->Digest());
    if (const auto& use = item.occlusion) fingerprint.Add(use->field->Serial(), use->toWorld).AddAll(use->weights);
    return fingerprint.Value();
}

// Vertices and indices count by content, so a batch built anew with the same triangles keeps its
// fingerprint.
std::uint64_t Brush::FingerprintOf(const FlatBatch& batch) {
    return Fingerprint()
        .Add(FingerprintOf(MaterialOf(batch), kFlatShader), batch.texture ? batch.texture->Revision() : 0)
        .Add(batch.clip.value_or(Bounds{}))
        .AddAll(batch.vertices)
        .AddAll(batch.indices)
        .Value();
}

Program* Brush::Use(const Material& material) {
    Program* program = Use(material, kFlatShader, nullptr);
    if (program) program->Set("u_color", material.DrawnColor());
    return program;
}

Program* Brush::Use(const Material& material, std::string_view vertexShader, const MaterialProperties* overrides,
                    std::string_view defines) {
    Program* program = resources_.FindProgram(vertexShader, material.shader, defines);
    // Callers skip the draw on null.
    if (!program) return nullptr;
    program->Use();
    program->Set("u_time", ShaderTime());
    int nextUnit = kFirstMaterialUnit;
    for (const Program::Parameter& parameter : program->Parameters()) {
        // Chosen for each parameter by itself: an override replaces only the values it names, and
        // the rest come from the material.
        const MaterialProperties& source = overrides && overrides->Find(parameter.name) ? *overrides : material;
        if (parameter.type == GL_SAMPLER_2D) {
            // The main texture has a fixed unit, so that a flat batch can put its own there
            // afterwards; other textures take the following units in parameter order.
            const int unit = parameter.name == "_MainTex" ? kMainUnit : nextUnit++;
            BindTexture(unit, resources_.TextureOf(source.GetTexture(parameter.name)));
            glUniform1i(parameter.location, unit);
        } else {
            SetNumbers(parameter, source.Find(parameter.name));
        }
    }
    return program;
}

// Colours are expected to be already multiplied by their alpha. Additive and Multiply leave the
// target's alpha as it is.
void Brush::SetBlend(Material::Blend blend) {
    Switch(GL_BLEND, blend != Material::Blend::Opaque);
    switch (blend) {
        case Material::Blend::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Material::Blend::Multiply:
            // Gives source times target plus target times (1 - alpha). A source of 0.25 with alpha
            // 0.5 over 0.8 gives 0.2 + 0.4 = 0.6, halfway between 0.8 and 0.8 times 0.5.
            return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// With no occlusion the uniforms are still set, to zeros, since the program would otherwise keep
// those of the item drawn before.
void Brush::SetOcclusion(Program& program, const OcclusionUse* use) {
    BindVolume(kOcclusionUnit, resources_.VolumeOf(use));
    // Cells are measured in the world through the x axis's scale: cells of 0.1 at scale 2 are 0.2
    // wide, which puts the offset at 0.48.
    const float cellSize = use ? use->field->CellSize() * glm::length(Vec3(use->toWorld[0])) : 0;
    program.Set("u_occlusionMatrix", use ? use->field->ToCells() * glm::inverse(use->toWorld) : Mat4(0));
    // Just short of the last cell's index: 16 cells give 14.999, below index 15.
    program.Set("u_occlusionEnd", use ? Vec3(use->field->Size()) - 1.001f : Vec3(0));
    program.Set("u_occlusionOffset", kOcclusionOffsetInCells * cellSize);
}

void Brush::Draw(const MeshItem& item, const View& view, const Mat4& toShadowMap, float shadowOffset,
                 const Cropping& within) {
    const Material& material = *item.material;
    Program* program = Use(material, kMeshShader, item.overrides.get(), VariantFor(material, item.lighting));
    if (!program) return;
    program->Set("u_viewProjection", view.viewProjection);
    program->Set("u_model", item.toWorld);
    // The inverse transpose keeps normals square to the surface under uneven scaling. It needs a
    // matrix that can be inverted, which ViewBuilder::AddMesh sees to.
    program->Set("u_normalMatrix", glm::transpose(glm::inverse(Mat3(item.toWorld))));
    program->Set("u_color", item.color);
    program->Set("u_emission", item.emission);
    program->Set("u_uvPlanes", UvPlanes(item.mesh->bounds));
    program->Set("u_sky", view.sky);
    program->Set("u_ground", view.ground);
    program->Set("u_keyColor", item.lighting.keyColor);
    program->Set("u_toKey", item.lighting.toKey);
    program->Set("u_lampPlaces", item.lighting.lampPlaces);
    program->Set("u_lampColors", item.lighting.lampColors);
    // The zero matrix replaces the one a shadowed item may have left in the same program.
    program->Set("u_shadowMatrix", item.takesShadow ? toShadowMap : Mat4(0));
    program->Set("u_shadowOffset", shadowOffset);
    if (program->Has("u_occlusion")) SetOcclusion(*program, item.occlusion.get());

    // An opaque material on an item that is not solid, such as one at alpha 0.5, is blended like
    // Alpha.
    const bool isFading = material.blend == Material::Blend::Opaque && !item.isSolid;
    SetBlend(isFading ? Material::Blend::Alpha : material.blend);
    SetCulling(item);
    Switch(GL_DEPTH_TEST, material.depthTest);
    // Fading items write no depth here; CameraPicture::DrawFading lays theirs down through
    // DrawDepth beforehand.
    glDepthMask(item.isSolid);
    Record(*program);
    const std::optional<MeshBuffers::Crop> crop = CropOf(within, view.viewProjection * item.toWorld);
    resources_.Buffers(item.mesh).Draw(SightOf(item, view.viewProjection), crop ? &*crop : nullptr);
}

Vec3 Brush::SightOf(const MeshItem& item, const Mat4& viewProjection) {
    if (!IsParallel(viewProjection) || item.material->doubleSided) return Vec3(0);
    // The third column of the inverse is the step in the mesh's space that changes depth but
    // neither x nor y on the screen, which is the line of sight.
    const Vec3 sight = glm::inverse(Mat3(viewProjection * item.toWorld))[2];
    // A matrix that cannot be inverted gives infinite or undefined numbers, and falls back to no
    // direction.
    return std::isfinite(glm::length(sight)) ? Normalized(sight) : Vec3(0);
}

void Brush::DrawDepth(const MeshItem& item, const Mat4& viewProjection, const Cropping& within) {
    Program* program = resources_.FindProgram("depth", "depth");
    if (!program) return;
    program->Use();
    program->Set("u_viewProjection", viewProjection);
    program->Set("u_model", item.toWorld);
    SetCulling(item);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Only depth is wanted. The mask has to be opened again below, as the other draws do not set
    // it and would leave no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Record(*program);
    const std::optional<MeshBuffers::Crop> crop = CropOf(within, viewProjection * item.toWorld);
    resources_.Buffers(item.mesh).Draw(SightOf(item, viewProjection), crop ? &*crop : nullptr);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Brush::Draw(const FlatBatch& batch, const Placement& placement) {
    PixelRect scissor = placement.scissor;
    if (batch.clip) {
        // The clip box is projected into pixels and can only narrow the scissor, never widen it.
        scissor = scissor.Intersection(Extent::Of(*batch.clip, placement.viewProjection).Enclosed(placement.viewport));
    }
    const Material& material = MaterialOf(batch);
    Program* program = scissor.IsEmpty() ? nullptr : Use(material);
    if (!program) return;
    // Has to follow Use, which binds the material's own _MainTex to this unit.
    if (batch.texture) BindTexture(kMainUnit, resources_.TextureOf(batch.texture));
    program->Set("u_viewProjection", placement.viewProjection);

    SetViewport(placement.viewport);
    SetScissor(scissor);
    // Flat batches are blended even with an opaque material, so their alpha still lets the
    // background through.
    SetBlend(material.blend == Material::Blend::Opaque ? Material::Blend::Alpha : material.blend);
    Switch(GL_DEPTH_TEST, placement.depthTest && material.depthTest);
    DrawTriangles(*program, batch.vertices, batch.indices);
    // Puts the wider scissor back; drawing a model does not set one and would be cut to this
    // batch's clip.
    SetScissor(placement.scissor);
}

// Blending is left as the caller set it, while the scissor and depth tests stay off afterwards.
void Brush::Fill(Program& program, const PixelRect& viewport, const PixelRect& rect) {
    if (rect.IsEmpty()) return;
    const auto corner = [&](int x, int y) {
        // A rectangle over the left half of the viewport gets u from 0 to 0.5 and x from -1 to 0.
        // The corners are thus already in clip space, hence the identity matrix.
        const Vec2 uv = Vec2(x - viewport.x, y - viewport.y) / Vec2(viewport.width, viewport.height);
        return FlatVertex{Vec3(uv * 2.0f - 1.0f, 0), uv};
    };
    program.Set("u_viewProjection", Mat4(1));
    SetViewport(viewport);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    DrawTriangles(program,
                  std::array{corner(rect.x, rect.y), corner(rect.x, rect.Top()), corner(rect.Right(), rect.Top()),
                             corner(rect.Right(), rect.y)},
                  std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

void Brush::DrawTriangles(const Program& program, std::span<const FlatVertex> vertices,
                          std::span<const std::uint32_t> indices) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    Record(program);
    // Bound before the buffers are filled, because the index buffer's binding belongs to the bound
    // vertex array and would otherwise land in another one.
    glBindVertexArray(flatLayout_.Id());
    FillBuffer(GL_ARRAY_BUFFER, flatVertices_, std::as_bytes(vertices), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, flatIndices_, std::as_bytes(indices), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

// Asking GL for its state can stall the driver, so this costs nothing but a check unless recording
// is on.
void Brush::Record(const Program& program) {
    if (!recorded_) return;
    DrawState state{.program = program.Name()};
    // With blending off the factors stay zero; otherwise leftover factors would make equal states
    // look different.
    if (glIsEnabled(GL_BLEND)) {
        const std::array<GLenum, 4> factors{GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};
        for (std::size_t i = 0; i < factors.size(); ++i) glGetIntegerv(factors[i], &state.blend[i]);
    }
    GLboolean depthWrite = GL_FALSE;
    std::array<GLboolean, 4> colorWrite{};
    GLint framebuffer = 0;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorWrite.data());
    glGetIntegerv(GL_SAMPLES, &state.samples);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    state.depthTest = glIsEnabled(GL_DEPTH_TEST);
    state.depthWrite = depthWrite;
    // One channel stands for the mask, since DrawDepth closes and opens all four together.
    state.colorWrite = colorWrite[0];
    // Framebuffer 0 is the window's own.
    state.toScreen = framebuffer == 0;
    recorded_->insert(std::move(state));
}

}  // namespace engine::gpu
