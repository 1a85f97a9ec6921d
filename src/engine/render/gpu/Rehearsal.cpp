#include "engine/render/gpu/Rehearsal.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/model/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine::gpu {
namespace {

constexpr std::string_view kMaterials = "materials/";
constexpr float kSeenFrom = 0.5f;

/// A square facing both ways, so that some of it is drawn whichever way it is seen and culled.
std::shared_ptr<const Mesh> Square() {
    static const std::shared_ptr<const Mesh> square = [] {
        auto mesh = std::make_shared<Mesh>();
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            mesh->vertices.emplace_back(Vec3(corner * 0.8f, 0), kForward, Color::White());
        mesh->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
        mesh->solidIndexCount = mesh->indices.size();
        for (const Vertex& vertex : mesh->vertices) mesh->bounds.Enclose({vertex.position, vertex.position});
        return mesh;
    }();
    return square;
}

FlatBatch Card(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture, float depth) {
    FlatBatch batch{{}, {0, 1, 2, 0, 2, 3}, std::move(texture), std::move(material), std::nullopt};
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        batch.vertices.push_back({Vec3(uv * 1.8f - 0.9f, depth), uv, Vec4(1)});
    return batch;
}

/// A canvas lies behind the models, a flat thing among them.
FlatItem Canvas(std::vector<FlatBatch> batches) {
    return {std::move(batches), 0};
}

/// Lit as the game lights a model: by the key light, which casts shadows, and by `lamps` lamps.
MeshItem Model(std::shared_ptr<const Material> material, float alpha, std::size_t lamps) {
    MeshItem item;
    item.mesh = Square();
    item.material = std::move(material);
    item.color = Vec4(1, 1, 1, alpha);
    item.lighting.keyColor = Vec3(1);
    item.lighting.toKey = -kForward;
    for (std::size_t lamp = 0; lamp < lamps; ++lamp) {
        item.lighting.lampPlaces[lamp] = Vec4(0, 0, -kSeenFrom, 1);
        item.lighting.lampColors[lamp] = Vec3(1);
    }
    // As the view builder has it: only an opaque model at full strength is solid.
    const Material& used = *item.material;
    item.isSolid = alpha == 1 && used.blend == Material::Blend::Opaque && used.depthTest;
    item.writesDepth = used.Find("_ZWrite") ? used.GetInt("_ZWrite") != 0 : used.blend == Material::Blend::Opaque;
    item.castsShadow = item.isSolid && used.castShadows;
    return item;
}

View Shadowed() {
    View view;
    view.sky = Vec3(0.5f);
    view.ground = Vec3(0.25f);
    view.toShadowLight = -kForward;
    return view;
}

/// Shaders that read the lighting are written for models alone.
bool IsForModelsOnly(const Material& material) {
    return Assets::ReadText("shaders/" + material.shader + ".frag").find("lighting.glsl") != std::string::npos;
}

}  // namespace

std::optional<Rehearsal::Part> Rehearsal::Next() {
    if (!std::exchange(beganWithFinishes_, true)) waiting_ = Finishes();
    if (!materials_) materials_ = Assets::List(std::string(kMaterials));
    while (waiting_.empty() && nextMaterial_ < materials_->size()) {
        const std::string name = (*materials_)[nextMaterial_++].substr(kMaterials.size());
        try {
            waiting_ = PartsOf(Material::Load(name));
        } catch (const std::exception& failure) {
            Log::Warning("material {} is not rehearsed: {}", name, failure.what());
        }
    }
    if (waiting_.empty()) return std::nullopt;
    Part part = std::move(waiting_.back());
    waiting_.pop_back();
    return part;
}

/// Each part meets only a few new states, so that none takes long.
std::vector<Rehearsal::Part> Rehearsal::PartsOf(const std::shared_ptr<Material>& material) const {
    std::vector<Part> parts;
    for (std::size_t lamps = 0; lamps <= Lighting::kLamps; ++lamps) {
        View models = Shadowed();
        for (const float alpha : {1.0f, 0.7f, 0.3f}) models.meshes.push_back(Model(material, alpha, lamps));
        parts.push_back({std::move(models), /*toScreen=*/false});
    }
    if (IsForModelsOnly(*material)) return parts;

    View among = Shadowed();
    among.flats.push_back(Canvas({Card(material, nullptr, 0)}));
    parts.push_back({std::move(among), /*toScreen=*/false});
    for (const bool toScreen : {false, true}) {
        View canvas = Shadowed();
        canvas.canvases.push_back(Canvas({Card(material, nullptr, 0)}));
        parts.push_back({std::move(canvas), toScreen});
        View effect = Shadowed();
        effect.effects.push_back(material);
        parts.push_back({std::move(effect), toScreen});
    }
    return parts;
}

/// Every way of laying a picture down, with the plain canvases of the interface.
std::vector<Rehearsal::Part> Rehearsal::Finishes() const {
    const std::shared_ptr<Material> unlit = Material::WithShader("unlit");
    const auto letters = Texture::Create(4, 4, Texture::Format::Alpha);
    const auto image = Texture::Create(3, 3);
    std::vector<Part> parts;
    for (const bool toScreen : {false, true}) {
        for (const bool backdrop : {false, true}) {
            for (const bool behind : {false, true}) {
                for (const float fringe : {0.0f, 1.0f}) {
                    View view = Shadowed();
                    view.meshes.push_back(Model(unlit, 1, 0));
                    if (backdrop) view.backdrop = Vec4(0, 0, 0, 1);
                    if (behind)
                        view.canvases.push_back(Canvas(
                            {Card(nullptr, letters, 0.9f), Card(nullptr, image, 0.9f), Card(nullptr, nullptr, 0.9f)}));
                    view.finish.fringe = fringe;
                    view.keepsDepth = behind && !toScreen;
                    parts.push_back({std::move(view), toScreen});
                }
            }
        }
    }
    return parts;
}

}  // namespace engine::gpu
