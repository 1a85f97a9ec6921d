/*
 * Fits a box in the light's space around the casters that matter to the camera, and draws their
 * depths into a texture. Update runs the steps in order: fit the box, size the texture, derive the
 * matrix and offset for the shaders, redraw the damaged rectangles, bind the result. The depths
 * come either from OpenGL or from a raster on the processor whose rows are then uploaded. Without
 * a light or a box, a map of one texel is bound with a zero matrix.
 */
#include "engine/render/gpu/ShadowMap.h"

#include <epoxy/gl.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/model/Mesh.h"
#include "engine/render/frame/DepthRaster.h"
#include "engine/render/frame/Fingerprint.h"

namespace engine::gpu {
namespace {

constexpr float kOffsetInTexels = 1.4f;

/// Grows the box to round numbers, so that small movements leave it, and with it the map, as it is. It also leaves an
/// empty rim, which is what points outside the map read.
Extent Rounded(const Extent& box) {
    // The lower limit keeps the logarithm below finite for a flat box.
    const Vec3 size = glm::max(box.high - box.low, 0.01f);
    // The step is a power of two, between a 32nd and a 16th of the size. A box from 3.1 to 23.1
    // has size 20 and step 1 and becomes 2 to 24; moved by 0.1, it still does. The quarter step
    // added on each side is the least width of the rim.
    const Vec3 step = glm::exp2(glm::floor(glm::log2(size / 16.0f)));
    return {glm::floor(box.low / step - 0.25f) * step, glm::ceil(box.high / step + 0.25f) * step};
}

/// In the light's space: where shadows can fall on something that the camera sees.
Extent FitBox(const View& view, const DrawList& list, const Mat4& toLight) {
    Extent casters;
    for (const MeshItem& item : view.meshes) {
        if (item.castsShadow) casters.Add(Extent::Of(item.mesh->bounds, toLight * item.toWorld));
    }
    Extent onScreen;
    // These extents are in the camera's projected space, which is why the inverse of its
    // projection is applied below.
    for (const auto* entries : {&list.solid, &list.fadingStrong, &list.fadingFaint}) {
        for (const DrawList::Entry& entry : *entries) onScreen.Add(entry.extent);
    }
    if (casters.IsEmpty() || onScreen.IsEmpty()) return {};

    Extent seen = Extent::Of(Bounds{onScreen.low, onScreen.high}, toLight * glm::inverse(view.viewProjection));
    // Depth is taken from the casters alone: one between the light and the visible region still
    // throws its shadow there, so only x and y may be cut down.
    seen.low.z = casters.low.z;
    seen.high.z = casters.high.z;
    const Extent box = seen.Intersection(casters);
    return box.IsEmpty() ? box : Rounded(box);
}

/// One for all maps: each drawing clears what it draws, and only that part goes up to a map.
DepthRaster& SharedRaster() {
    static DepthRaster raster;
    return raster;
}

}  // namespace

void ShadowMap::Update(const View& view, const DrawList& list, int size, Resources& resources, Brush& brush) {
    // For a unit quaternion the conjugate is the inverse, so this turns world directions into
    // those of a light looking along -z of toShadowLight's own line, that is, away from
    // toShadowLight. The fallback only keeps the matrix valid, as the box is empty without a
    // light.
    const Mat4 toLight = glm::mat4_cast(glm::conjugate(LookRotation(-view.toShadowLight.value_or(kForward))));
    const Extent box = view.toShadowLight ? FitBox(view, list, toLight) : Extent{};
    // A resized texture is new and cleared, so what damage_ remembers of the old one must go, or
    // unchanged casters would be missing from the map.
    if (depth_.Resize(IVec2(box.IsEmpty() ? 1 : size))) damage_ = {};
    toMap_ = Mat4(0);
    offset_ = 0;
    if (!box.IsEmpty()) {
        const Mat4 projection =
            glm::orthoLH_NO(box.low.x, box.high.x, box.low.y, box.high.y, box.low.z, box.high.z) * toLight;
        // Moves the projection's range of -1 to 1 to the 0 to 1 of texture coordinates and stored
        // depth.
        toMap_ = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * projection;
        // The longer side over the map's size is the width of a texel in the world. A box 8 wide
        // on 1024 texels gives 1.4 * 8 / 1024, about 0.011.
        offset_ = kOffsetInTexels * std::max(box.high.x - box.low.x, box.high.y - box.low.y) / static_cast<float>(size);
        DrawCasters(view, projection, resources, brush);
    }
    BindTexture(kShadowUnit, depth_.Texture());
}

// Decided once for each map; changing drawsOnProcessor later affects only maps made after that.
ShadowMap::ShadowMap() : onProcessor_(drawsOnProcessor.value_or(IsSoftwareRenderer())) {}

void ShadowMap::DrawCasters(const View& view, const Mat4& projection, Resources& resources, Brush& brush) {
    std::vector<const MeshItem*> casters;
    std::vector<Damage::Mark> marks;
    for (const MeshItem& item : view.meshes) {
        if (!item.castsShadow) continue;
        casters.push_back(&item);
        // What a caster looks like in the map depends on its mesh's serial and its placement, so
        // these two make its fingerprint. marks and casters share their indices.
        marks.push_back({Fingerprint().Add(resources.Buffers(item.mesh).serial, item.toWorld).Value(),
                         Extent::Of(item.mesh->bounds, projection * item.toWorld).Covered(depth_.Whole())});
    }
    for (const PixelRect& rect : damage_.Update(Fingerprint().Add(projection).Value(), depth_.Whole(), marks)) {
        std::vector<const MeshItem*> drawn;
        for (std::size_t i = 0; i < casters.size(); ++i) {
            // Unchanged casters that reach into the rectangle are drawn again too, because the
            // whole rectangle is cleared first.
            if (marks[i].rect.Overlaps(rect)) drawn.push_back(casters[i]);
        }
        if (onProcessor_) {
            DrawOnProcessor(drawn, projection, rect, resources);
            continue;
        }
        resources.StartDrawing();
        glBindFramebuffer(GL_FRAMEBUFFER, depth_.Framebuffer());
        SetViewport(depth_.Whole());
        SetScissor(rect);
        // Clearing obeys both the scissor and the depth mask: the one keeps the rest of the map as
        // it is, and with the other off nothing would be cleared.
        Switch(GL_SCISSOR_TEST, rect != depth_.Whole());
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const MeshItem* caster : drawn) brush.DrawDepth(*caster, projection);
    }
}

void ShadowMap::DrawOnProcessor(std::span<const MeshItem* const> casters, const Mat4& projection, const PixelRect& rect,
                                Resources& resources) {
    const IVec2 size(depth_.Whole().width, depth_.Whole().height);
    DepthRaster& raster = SharedRaster();
    // The raster is shared by maps that may differ in size.
    if (raster.Size() != size) raster.Resize(size);
    std::vector<std::vector<MeshBuffers::Corners>> facing;
    // Reserved in full, so that adding a list never moves one already handed to a model.
    facing.reserve(casters.size());
    std::vector<DepthRaster::Model> models;
    for (const MeshItem* caster : casters) {
        const MeshBuffers& buffers = resources.Buffers(caster->mesh);
        facing.push_back(buffers.Facing(Brush::SightOf(*caster, projection)));
        // As the graphics library culls them, from the same settings.
        using Keep = DepthRaster::Model::Keep;
        // A mirroring transform, such as a scale of -1 along x, has a negative determinant and
        // reverses the winding of its triangles, so the other side is kept.
        const Keep keep = caster->material->doubleSided                 ? Keep::Both
                          : glm::determinant(Mat3(caster->toWorld)) < 0 ? Keep::Anticlockwise
                                                                        : Keep::Clockwise;
        models.push_back({buffers.Positions(), facing.back(), projection * caster->toWorld, keep});
    }
    raster.Draw(rect, models);

    resources.StartDrawing();
    BindTexture(kUploadUnit, depth_.Texture());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    // The rectangle is cut from rows as wide as the whole map, so OpenGL must step by that width
    // and not by the rectangle's. On a map 1024 wide, a rectangle at x 8, y 2 starts at depth 2 *
    // 1024 + 8 = 2056.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                    raster.Depths().data() + static_cast<std::ptrdiff_t>(rect.y) * size.x + rect.x);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace engine::gpu
