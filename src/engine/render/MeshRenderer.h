#pragma once

#include <memory>
#include <vector>

#include "engine/model/ModelHolder.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Draws a model; the scene key `model` adds one. A material given to it shades the model's lit shapes, and its
/// colour tints the others (glowing ones, glass), so that the whole model fades as one.
class MeshRenderer : public Drawable, public ModelHolder {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// May be none.
    ModelPtr GetModel() const override { return model_; }
    void SetModel(ModelPtr model, SourceLocation wantedAt = {});

    /// Empty without a model.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    int BlendShapeCount() const;
    /// From 0 to 100. An index out of range throws.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// Values that replace the material's for this renderer alone.
    void SetPropertyBlock(const MaterialProperties& block);

    /// How far its material has faded, from 1 to 0.
    float MaterialOpacity() const;

    void AddTo(ViewBuilder& view) const override;

    bool castShadows = true;
    /// Whether it darkens what is near it in an OcclusionVolume.
    bool occludes = true;
    /// Light that its lit shapes give off by themselves.
    Color emission = Color::Black();

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    void UpdateMeshes() const;

    ModelPtr model_;
    std::vector<std::shared_ptr<Material>> partMaterials_;
    std::vector<float> weights_;
    std::shared_ptr<const MaterialProperties> block_;
    /// One for each part of the model, posed by `posedWeights_`.
    mutable std::vector<std::shared_ptr<const Mesh>> meshes_;
    mutable std::vector<float> posedWeights_;
};

}  // namespace engine
