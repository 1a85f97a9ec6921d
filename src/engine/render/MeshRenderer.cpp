/*
 * Turns a model into one MeshItem for each of its parts. SetModel loads a material per part and
 * drops the cached meshes; AddTo then has UpdateMeshes pose the parts by the blend shape weights,
 * and pairs each mesh with its part's material or the given one. meshes_ and partMaterials_ both
 * follow the order of the model's parts, so they have to change together with model_.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/model/Models.h"
#include "engine/render/frame/ViewBuilder.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

constexpr float kFullWeight = 100;

/// Lets `model` be a field, so that clones keep it.
struct ModelField {
    static ModelField FromYaml(const Yaml& node) { return {node.IsNull() ? nullptr : Models::FromNode(node)}; }

    ModelPtr model;
};

std::shared_ptr<const Mesh> Posed(const Mesh& rest, const std::vector<float>& weights) {
    // Only vertices and indices are copied; the bounds are enclosed anew at the end, since the
    // offsets may move vertices beyond the old ones.
    auto posed = std::make_shared<Mesh>(Mesh{.vertices = rest.vertices, .indices = rest.indices});
    std::vector<Vec3> normals;
    for (const Vertex& vertex : rest.vertices) normals.push_back(vertex.Normal());
    for (std::size_t shape = 0; shape < std::min(weights.size(), rest.blendShapes.size()); ++shape) {
        const BlendShape& offsets = rest.blendShapes[shape];
        for (std::size_t i = 0; i < offsets.positions.size(); ++i) {
            // Weights are percentages and the shapes add up: a weight of 50 moves a vertex by half
            // its offset.
            posed->vertices[i].position += offsets.positions[i] * (weights[shape] / kFullWeight);
            normals[i] += offsets.normals[i] * (weights[shape] / kFullWeight);
        }
    }
    for (std::size_t i = 0; i < normals.size(); ++i) {
        Vertex& vertex = posed->vertices[i];
        // Normals that cancel out to zero cannot be normalized, so such a vertex keeps its rest
        // normal.
        if (normals[i] != Vec3(0)) vertex = {vertex.position, glm::normalize(normals[i]), vertex.Tint()};
    }
    for (const Vertex& vertex : posed->vertices) posed->bounds.Enclose(vertex.position);
    return posed;
}

}  // namespace

REGISTER_COMPONENT(MeshRenderer);

ON_STARTUP {
    SceneLoader::AddObjectKey("model", [](SceneObject& object, const Yaml& node) {
        object.GetOrAdd<MeshRenderer>().SetModel(ModelField::FromYaml(node).model, node.Where());
    });
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Drawable>()
        .Property(
            "model", [](MeshRenderer& self) { return ModelField{self.model_}; },
            [](MeshRenderer& self, const ModelField& field) { self.SetModel(field.model, self.Source()); })
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("occludes", &MeshRenderer::occludes)
        .Field("emission", &MeshRenderer::emission)
        .Field("blendShapes", &MeshRenderer::weights_)
        .Property(
            "blend", [](MeshRenderer& self) { return self.weights_.empty() ? 0.0f : self.weights_.front(); },
            [](MeshRenderer& self, float weight) {
                if (self.BlendShapeCount() > 0) self.SetBlendShapeWeight(0, weight);
            })
        .Shorthand("material");
}

// Loads the materials before touching a member, so a Load that throws leaves the old model in
// place. Weights keep their values by index and new ones start at 0. Clearing meshes_ is what
// makes UpdateMeshes build again, as equal weights alone would pass for up to date.
void MeshRenderer::SetModel(ModelPtr model, SourceLocation wantedAt) {
    std::vector<std::shared_ptr<Material>> materials;
    for (std::size_t part = 0; model && part < model->parts.size(); ++part) {
        materials.push_back(Material::Load(model->parts[part].material, wantedAt));
    }
    partMaterials_ = std::move(materials);
    model_ = std::move(model);
    weights_.resize(BlendShapeCount());
    meshes_.clear();
}

Bounds MeshRenderer::LocalBounds() const {
    return model_ ? model_->bounds : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().LocalToWorld());
}

int MeshRenderer::BlendShapeCount() const {
    return model_ && !model_->parts.empty() ? static_cast<int>(model_->parts.front().mesh.blendShapes.size()) : 0;
}

float MeshRenderer::BlendShapeWeight(int index) const {
    return weights_.at(index);
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // The scene field can fill weights_ with a list of another length, so it is fitted to the
    // model first; at then throws for a bad index.
    weights_.resize(BlendShapeCount());
    weights_.at(index) = weight;
}

void MeshRenderer::SetPropertyBlock(const MaterialProperties& block) {
    // Takes a copy, so later changes to the caller's block have no effect here; an empty block
    // removes the overrides.
    block_ = block.IsEmpty() ? nullptr : std::make_shared<MaterialProperties>(block);
}

float MeshRenderer::MaterialOpacity() const {
    return SharedMaterial()->DrawnColor().a;
}

std::shared_ptr<Material> MeshRenderer::DefaultMaterial() const {
    for (const auto& material : partMaterials_) {
        if (material->name == Model::kLit) return material;
    }
    return partMaterials_.empty() ? Material::Load(Model::kLit) : partMaterials_.front();
}

void MeshRenderer::UpdateMeshes() const {
    if (!meshes_.empty() && posedWeights_ == weights_) return;
    posedWeights_ = weights_;
    const bool atRest = std::ranges::all_of(weights_, [](float weight) { return weight == 0; });
    meshes_.clear();
    for (const Model::Part& part : model_->parts) {
        // At rest the pointer shares ownership of the model and points into it, so no mesh is
        // copied and it stays valid after model_ changes.
        meshes_.push_back(atRest ? std::shared_ptr<const Mesh>(model_, &part.mesh) : Posed(part.mesh, weights_));
    }
}

void MeshRenderer::AddTo(ViewBuilder& view) const {
    if (!model_) return;
    UpdateMeshes();
    const std::shared_ptr<Material>& given = GivenMaterial();
    for (std::size_t part = 0; part < meshes_.size(); ++part) {
        const std::shared_ptr<Material>& own = partMaterials_[part];
        // A given material replaces a lit part's own or one of the same name. Other parts keep
        // theirs and are multiplied by its colour below: with a given alpha of 0.5, a part's alpha
        // of 0.8 becomes 0.4.
        const bool replaced = given && (own->name == Model::kLit || own->name == given->name);

        MeshItem item{.mesh = meshes_[part], .material = replaced ? given : own, .overrides = block_};
        item.toWorld = Object().LocalToWorld();
        item.color = item.material->DrawnColor(block_.get()) * Tint();
        if (given && !replaced) item.color *= given->DrawnColor();
        item.emission = Vec3(emission.Linear());
        item.sortingOrder = sortingOrder;
        item.castsShadow = castShadows;
        view.AddMesh(std::move(item), Object());
    }
}

}  // namespace engine
