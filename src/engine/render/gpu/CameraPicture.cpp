#include "engine/render/gpu/CameraPicture.h"

#include <epoxy/gl.h>

#include "engine/model/Mesh.h"
#include "engine/render/frame/Fingerprint.h"

namespace engine::gpu {
namespace {

constexpr int kShadowStretches = 4;

int ShadowMapSize(IVec2 pictureSize) {
    return std::min(pictureSize.x, pictureSize.y) > 800 ? 2048 : 1024;
}

/// How far along `direction` anything in `box` can go before it has left `scene`.
float Reach(const Bounds& box, Vec3 direction, const Bounds& scene) {
    float reach = glm::length(scene.Size());
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] > 0) reach = std::min(reach, (scene.max[axis] - box.min[axis]) / direction[axis]);
        if (direction[axis] < 0) reach = std::min(reach, (scene.min[axis] - box.max[axis]) / direction[axis]);
    }
    return reach;
}

}  // namespace

std::vector<PixelRect> CameraPicture::Update(const View& view, const DrawList& list, IVec2 size) {
    size_ = size;
    colors_.Resize(size);
    if (view.keepsDepth) depths_.Resize(size);
    shadows_.Update(view, list, ShadowMapSize(size), resources_, brush_);
    resources_.StartDrawing();

    used_ = view.keepsDepth ? colors_.Whole() : list.extent.Covered(colors_.Whole());
    const std::uint64_t setting =
        Fingerprint().Add(size, view.viewProjection, view.sky, view.ground, view.keepsDepth, shadows_.ToMap()).Value();

    const std::vector<PixelRect> rects = damage_.Update(setting, used_, Marks(view, list));
    for (const PixelRect& rect : rects) {
        samples_.Begin(size, rect, this);
        Draw(view, list.solid, rect);
        DrawFading(view, list.fadingStrong, rect);
        Draw(view, list.transparent, rect);
        DrawFading(view, list.fadingFaint, rect);
        if (samples_.IsHeldBy(this)) {
            owed_ = owed_.Union(rect);
        } else {
            ResolveColors(rect);
        }
        if (view.keepsDepth) samples_.Resolve(rect, depths_);
    }
    // Once the samples hold all of it, nothing need be copied until another camera draws.
    const bool holdsAll = rects.size() == 1 && rects.front().Intersection(used_) == used_;
    if (samples_.CanBeHeld() && holdsAll && !samples_.IsHeldBy(this)) samples_.Hold(this, [this] { TakeOut(); });
    // The driver sets to work on the picture while the rest of the frame is made ready.
    if (samples_.IsHeldBy(this) && !rects.empty()) glFlush();
    return rects;
}

std::vector<Damage::Mark> CameraPicture::Marks(const View& view, const DrawList& list) {
    std::vector<Damage::Mark> marks;
    for (const auto* entries : {&list.solid, &list.fadingStrong, &list.transparent, &list.fadingFaint}) {
        for (const DrawList::Entry& entry : *entries) {
            Fingerprint fingerprint;
            fingerprint.Add(entry.mesh ? brush_.FingerprintOf(*entry.mesh) : brush_.FingerprintOf(*entry.batch));
            if (entries == &list.transparent) fingerprint.Add(&entry - entries->data());
            marks.push_back({fingerprint.Value(), entry.extent.Covered(colors_.Whole())});
        }
    }
    if (view.toShadowLight) MarkShadows(view, marks);
    return marks;
}

void CameraPicture::MarkShadows(const View& view, std::vector<Damage::Mark>& marks) {
    Bounds scene;
    for (const MeshItem& item : view.meshes) scene.Enclose(item.mesh->bounds.Transformed(item.toWorld));
    // Whole units, so that one thing's small movements do not change the marks of all the others.
    scene = {glm::floor(scene.min), glm::ceil(scene.max)};

    const Vec3 direction = -*view.toShadowLight;
    const float blur = 3 * shadows_.Offset();
    for (const MeshItem& item : view.meshes) {
        if (!item.castsShadow) continue;
        Bounds box = item.mesh->bounds.Transformed(item.toWorld);
        box = {box.min - blur, box.max + blur};
        const Vec3 sweep = direction * Reach(box, direction, scene);
        const std::uint64_t fingerprint = Fingerprint().Add(resources_.Buffers(item.mesh).serial, item.toWorld).Value();
        // The model's own box, turned as it is, holds it more closely than one square to the world. The blur is
        // measured in the world, so the box grows by it along its shortest axis.
        const Mat3 axes(item.toWorld);
        const float shortest = std::min({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
        const Bounds& own = item.mesh->bounds;
        const Bounds held = shortest > 0 ? Bounds{own.min - blur / shortest, own.max + blur / shortest} : box;
        const Mat4 toWorld = shortest > 0 ? item.toWorld : Mat4(1);
        // In stretches, whose rectangles follow a slanting shadow more closely than one that holds all of its way.
        for (int stretch = 0; stretch < kShadowStretches; ++stretch) {
            const auto at = [&](int end) {
                const Vec3 along = sweep * (static_cast<float>(end) / kShadowStretches);
                return Extent::Of(held, view.viewProjection * glm::translate(Mat4(1), along) * toWorld);
            };
            Extent extent = at(stretch);
            extent.Add(at(stretch + 1));
            marks.push_back({fingerprint, extent.Covered(colors_.Whole())});
        }
    }
}

void CameraPicture::Draw(const View& view, const DrawList::Entries& entries, const PixelRect& rect) {
    for (const DrawList::Entry& entry : entries) {
        if (!entry.extent.Covered(colors_.Whole()).Overlaps(rect)) continue;
        if (entry.mesh) {
            brush_.Draw(*entry.mesh, view, shadows_.ToMap(), shadows_.Offset(), {colors_.Whole(), rect});
        } else {
            brush_.Draw(*entry.batch, {view.viewProjection, colors_.Whole(), rect, /*depthTest=*/true});
        }
    }
}

CameraPicture::CameraPicture(CameraPicture&& other) noexcept
    : resources_(other.resources_), brush_(other.brush_), samples_(other.samples_) {
    // The samples know their holder by its place.
    other.TakeOut();
    other.samples_.Release(&other);
    colors_ = std::move(other.colors_);
    depths_ = std::move(other.depths_);
    shadows_ = std::move(other.shadows_);
    damage_ = std::move(other.damage_);
    used_ = other.used_;
    size_ = other.size_;
}

CameraPicture::~CameraPicture() {
    samples_.Release(this);
}

bool CameraPicture::BindColors(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (samples_.IsHeldBy(this)) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, samples_.ColorSamples());
        return true;
    }
    glBindTexture(GL_TEXTURE_2D, colors_.Texture());
    return false;
}

void CameraPicture::TakeOut() {
    if (!owed_.IsEmpty()) ResolveColors(std::exchange(owed_, {}));
}

void CameraPicture::ResolveColors(const PixelRect& rect) {
    Program* program = samples_.CanBeHeld() ? resources_.FindProgram("flat", "resolve", kSampleVersion) : nullptr;
    if (!program) return samples_.Resolve(rect, colors_);
    glBindFramebuffer(GL_FRAMEBUFFER, colors_.Framebuffer());
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, samples_.ColorSamples());
    program->Use();
    program->Set("u_samples", kMainUnit);
    Brush::SetBlend(Material::Blend::Opaque);
    brush_.Fill(*program, colors_.Whole(), rect);
}

/// Depth first, so that only the nearest surface blends and a fading cupboard does not show its insides.
void CameraPicture::DrawFading(const View& view, const DrawList::Entries& entries, const PixelRect& rect) {
    for (const DrawList::Entry& entry : entries) {
        if (entry.extent.Covered(colors_.Whole()).Overlaps(rect))
            brush_.DrawDepth(*entry.mesh, view.viewProjection, {colors_.Whole(), rect});
    }
    Draw(view, entries, rect);
}

}  // namespace engine::gpu
