/*
 * Supplies the materials for two camera effects. The hotspot effect finds its camera in OnCreate
 * and writes fresh matrices to its material on each PrepareEffect, so OnCreate has to run first.
 * The colour effect hands out its material as it stands, and SetColor changes that same material
 * in place.
 */
#include "foundation/effects/CameraEffects.h"

namespace game {

REGISTER_COMPONENT(HotspotPostProcessing);
REGISTER_COMPONENT(CameraColorMultiply);

void HotspotPostProcessing::Describe(Type<HotspotPostProcessing>& type) {
    type.Base<Component>().Field("material", &HotspotPostProcessing::material).Shorthand("material");
}

void HotspotPostProcessing::OnCreate() {
    cam = &Object().Require<Camera>();
    cam->rendersDepthTexture = true;
}

std::shared_ptr<Material> HotspotPostProcessing::PrepareEffect() {
    if (!material) return nullptr;
    // The right-hand matrix applies first, so a point goes from world to camera space and then to
    // clip space. Swapping the factors would break both matrices below.
    const Mat4 worldToClip = cam->Projection() * cam->WorldToCamera();
    material->SetFloat("_Aspect", Screen::Aspect());
    // The shader's "camera matrix" leads from the camera out into the world.
    material->SetMatrix("_CameraMatrix", glm::inverse(worldToClip));
    material->SetMatrix("_CameraMatrixInverse", worldToClip);
    return material;
}

void CameraColorMultiply::Describe(Type<CameraColorMultiply>& type) {
    type.Base<Component>()
        .Field("EffectMaterial", &CameraColorMultiply::EffectMaterial)
        .Shorthand("EffectMaterial")
        .Method("SetColor", &CameraColorMultiply::SetColor);
}

void CameraColorMultiply::SetColor(Color color) {
    if (EffectMaterial) EffectMaterial->SetColor(color);
}

}  // namespace game
