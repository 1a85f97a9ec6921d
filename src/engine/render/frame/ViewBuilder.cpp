/*
 * Turns a camera and the scene's live components into a View, the plain data that the drawing code
 * works from. Build runs the steps on a short-lived builder: the camera's effects, the ambient
 * light, the drawables and then the canvases. Each drawable on a layer the camera shows is handed
 * the builder and can add items through AddMesh and AddFlat. AddMesh also settles how a model is
 * drawn and lit, so the flags it sets depend on one another's order. The builder carries two
 * things from model to model: the view's one shadow direction and the occlusion volumes already
 * asked for.
 */
#include "engine/render/frame/ViewBuilder.h"

#include "engine/base/Log.h"
#include "engine/model/Mesh.h"
#include "engine/render/Ambient.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/OcclusionVolume.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The share of the sky's light that comes back up from wooden floors and tables.
const Vec3 kGroundBounce{0.7f, 0.56f, 0.47f};

// One step of an 8-bit channel: a model fainter than this is left out, and one within a step of 1
// counts as opaque.
constexpr float kLeastAlpha = 1.0f / 255;

Vec3 Radiance(const Light& light) {
    return Vec3(light.color.AsVec4()) * light.intensity;
}

// A plain sum of the channels, so (1, 0.5, 0.5) gives 2. It serves to rank lights and to drop dark
// ones.
float Brightness(const Light& light) {
    return glm::dot(Radiance(light), Vec3(1));
}

bool Shines(const Light& light, Light::Kind kind, int layer) {
    return light.kind == kind && light.cullingMask.Contains(layer) && Brightness(light) > 0;
}

// Keeps the lamps that matter most to this model. A lamp's strength is the range left over at the
// model times its brightness: range 5 at distance 2 with brightness 3 scores 9, and beats range 10
// at distance 8 with brightness 4, which scores 8.
void AddLamps(MeshItem& item, int layer) {
    struct Candidate {
        float strength;
        Vec4 place;
        Vec3 color;
    };
    const Bounds bounds = item.mesh->bounds.Transformed(item.toWorld);
    std::vector<Candidate> lamps;
    for (const Light* light : Roster<Light>::All()) {
        if (!Shines(*light, Light::Kind::Lamp, layer)) continue;
        const Vec3 position = light->Object().Position();
        // The object's scale stretches the range, read off its x axis alone: range 3 at scale 2
        // reaches 6.
        const float range = light->range * glm::length(Vec3(light->Object().LocalToWorld()[0]));
        // Clamping gives the point of the box nearest to the lamp; a lamp inside the box is at
        // distance 0.
        const float distance = glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
        // This also drops a range of 0, which the division below could not take.
        if (distance >= range) continue;
        lamps.push_back({(range - distance) * Brightness(*light), {position, 1 / range}, Radiance(*light)});
    }
    // Lamps of equal strength stay in roster order, so the choice between them does not depend on
    // the sort.
    std::ranges::stable_sort(lamps, std::greater(), &Candidate::strength);
    // Slots are filled from the front without gaps, because Brush::VariantFor takes the first
    // black colour as the end of the lamps.
    for (std::size_t i = 0; i < std::min(lamps.size(), Lighting::kLamps); ++i) {
        item.lighting.lampPlaces[i] = lamps[i].place;
        item.lighting.lampColors[i] = lamps[i].color;
    }
}

}  // namespace

ViewBuilder::ViewBuilder(const Camera& camera, bool hurried)
    : camera_(camera), hurried_(hurried), right_(camera.Object().Right()), up_(camera.Object().Up()) {
    view_.cameraId = camera.Id();
    view_.viewProjection = camera.Projection() * camera.WorldToCamera();
    view_.viewport = camera.viewport;
    view_.target = camera.targetTexture;
    view_.keepsDepth = camera.rendersDepthTexture;
    if (camera.clear == Camera::Clear::Color) {
        const Vec4 color = camera.backgroundColor.AsVec4();
        // A texture keeps the background's alpha, with the colour multiplied by it: (1, 0.5, 0,
        // 0.5) becomes (0.5, 0.25, 0, 0.5). Without a target the backdrop is opaque.
        view_.backdrop = Vec4(Vec3(color), 1) * (view_.target ? color.a : 1);
    }
}

View ViewBuilder::Build(const Camera& camera, float pixelScale, bool hurried) {
    ViewBuilder builder(camera, hurried);
    builder.AddFinish();
    builder.AddAmbient();
    for (const Drawable* drawable : Roster<Drawable>::All()) {
        if (camera.cullingMask.Contains(drawable->Object().Layer()))
            Guarded(drawable, [&] { drawable->AddTo(builder); });
    }
    builder.AddCanvases(pixelScale);
    // A member is not moved from by itself on return; without the move the whole view would be
    // copied.
    return std::move(builder.view_);
}

Vec3 ViewBuilder::ToEye(Vec3 point) const {
    // In an orthographic view the direction is the same for every point: right (1, 0, 0) and up
    // (0, 1, 0) give (0, 0, -1).
    return camera_.orthographic ? glm::cross(up_, right_) : Normalized(camera_.Object().Position() - point);
}

Vec2 ViewBuilder::OnScreen(Vec3 point) const {
    const Vec4 clip = view_.viewProjection * Vec4(point, 1);
    // A point beside or behind the eye has no place on the screen, and dividing by its w would
    // mirror it or fail, so it gets the centre.
    return clip.w > 0 ? Vec2(clip) / clip.w : Vec2(0);
}

void ViewBuilder::AddMesh(MeshItem item, const SceneObject& object) {
    // A zero determinant means a model squashed flat, whose matrix Brush could not invert for the
    // normals.
    if (item.color.a < kLeastAlpha || item.mesh->indices.empty() || glm::determinant(Mat3(item.toWorld)) == 0) return;
    const Material& material = *item.material;
    // An opaque material on an item with alpha 0.5 is not solid; Brush::Draw then blends it as
    // fading.
    item.isSolid = material.blend == Material::Blend::Opaque && item.color.a > 1 - kLeastAlpha && material.depthTest;
    // A material that has _ZWrite decides for itself; otherwise its blend mode does.
    item.writesDepth =
        material.Find("_ZWrite") ? material.GetInt("_ZWrite") != 0 : material.blend == Material::Blend::Opaque;
    // Must come after isSolid and before AddKeyLight, which narrows castsShadow further.
    item.castsShadow = item.castsShadow && material.castShadows && item.isSolid;
    if (material.IsKeywordEnabled("_EMISSION")) item.emission += Vec3(material.GetColor("_EmissionColor").Linear());

    AddKeyLight(item, object.Layer());
    AddLamps(item, object.Layer());
    item.occlusion = OcclusionFor(object);
    view_.meshes.push_back(std::move(item));
}

void ViewBuilder::AddFlat(FlatBatch batch, int sortingOrder) {
    std::vector<FlatBatch> batches;
    // Moved in by push_back, since an initializer list would copy the batch with its vertices.
    batches.push_back(std::move(batch));
    AddFlat(std::move(batches), sortingOrder);
}

void ViewBuilder::AddFlat(std::vector<FlatBatch> batches, int sortingOrder) {
    std::erase_if(batches, [](const FlatBatch& batch) { return batch.indices.empty(); });
    if (!batches.empty()) view_.flats.push_back({std::move(batches), sortingOrder});
}

void ViewBuilder::AddAmbient() {
    const Ambient& ambient = Ambient::Current();
    view_.sky = Vec3(ambient.color.AsVec4()) * ambient.intensity;
    // Flat ambient light is the same from above and below; otherwise a white sky gives a ground of
    // (0.7, 0.56, 0.47).
    view_.ground = ambient.mode == AmbientMode::Flat ? view_.sky : view_.sky * kGroundBounce;
}

void ViewBuilder::AddCanvases(float pixelScale) {
    for (CanvasSource* canvas : CanvasSource::Drawn()) {
        if (canvas->IsOverlay() || !canvas->IsSeenBy(camera_)) continue;
        FlatItem item{{}, canvas->SortingOrder()};
        Guarded(nullptr, [&] { canvas->CollectBatches(item.batches, pixelScale); });
        if (!item.batches.empty()) view_.canvases.push_back(std::move(item));
    }
}

void ViewBuilder::AddFinish() {
    for (const Ref<Component> component : camera_.Object().GetAll<Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto post = component.As<PostProcessing>(); post && post->profile) view_.finish.Stack(*post->profile);
        if (auto* effect = dynamic_cast<ImageEffect*>(component.Get())) {
            Guarded(component.Get(), [&] {
                // An effect that prepares no material is left out; the others run in component
                // order.
                if (auto material = effect->PrepareEffect()) view_.effects.push_back(std::move(material));
            });
        }
    }
}

// Picks the brightest key light for the layer; on a tie the first in the roster stays.
void ViewBuilder::AddKeyLight(MeshItem& item, int layer) {
    const Light* key = nullptr;
    for (const Light* light : Roster<Light>::All()) {
        if (Shines(*light, Light::Kind::Key, layer) && (!key || Brightness(*light) > Brightness(*key))) key = light;
    }
    if (key) {
        item.lighting.keyColor = Radiance(*key);
        item.lighting.toKey = -key->Object().Forward();
        // A view has one shadow direction, set by the first model whose key light casts shadows.
        // Models lit from another direction neither take nor cast shadows, so the order in which
        // models are added matters.
        if (key->shadows && !view_.toShadowLight) view_.toShadowLight = item.lighting.toKey;
    }
    item.takesShadow = key && key->shadows && view_.toShadowLight == item.lighting.toKey;
    item.castsShadow = item.castsShadow && item.takesShadow;
}

std::shared_ptr<const OcclusionUse> ViewBuilder::OcclusionFor(const SceneObject& object) {
    // Searches from the object up through its parents, so the nearest holder of a volume wins.
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        for (OcclusionVolume* volume : Roster<OcclusionVolume>::All()) {
            if (&volume->Object() != holder) continue;
            // Each volume is asked once per build and its answer kept, even a null one, so the
            // models under it share one result.
            const auto [use, isNew] = volumes_.try_emplace(volume);
            if (isNew) use->second = volume->UseFor(camera_.cullingMask, hurried_);
            return use->second;
        }
    }
    return nullptr;
}

}  // namespace engine
