#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "foundation/Prelude.h"

namespace game {

/// Draws its camera's picture through a material that can tell where in the world each pixel lies.
class HotspotPostProcessing : public Component, public ImageEffect {
public:
    static void Describe(Type<HotspotPostProcessing>& type);
    void OnCreate() override;
    std::shared_ptr<Material> PrepareEffect() override;

    Ref<Camera> cam;
    std::shared_ptr<Material> material;
};

/// Tints its camera's picture.
class CameraColorMultiply : public Component, public ImageEffect {
public:
    static void Describe(Type<CameraColorMultiply>& type);
    std::shared_ptr<Material> PrepareEffect() override { return EffectMaterial; }

    void SetColor(Color color);

    std::shared_ptr<Material> EffectMaterial;
};

}  // namespace game
