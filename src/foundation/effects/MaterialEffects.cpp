/*
 * Pushes component settings into materials from Update. The gamma switch and the texture each
 * remember what was last applied and act only on a change, while the television's size is sent
 * every frame.
 */
#include "foundation/effects/MaterialEffects.h"

#include <glm/gtc/color_space.hpp>

namespace game {

REGISTER_COMPONENT(GammaCorrrection);
REGISTER_COMPONENT(TvNoiseCPU);
REGISTER_COMPONENT(AssignTexture);
REGISTER_COMPONENT(Gizmo);

void GammaCorrrection::Describe(Type<GammaCorrrection>& type) {
    type.Base<Component>().Field("applyGammaCorrection", &GammaCorrrection::applyGammaCorrection);
}

void GammaCorrrection::Update() {
    // The flag records which space the colours are in now. Without this test each frame would
    // convert colours that were already converted.
    if (isCorrected == applyGammaCorrection) return;
    isCorrected = applyGammaCorrection;
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>()) {
        const auto material = renderer->OwnMaterial();
        const Vec4 before = material->GetColor().AsVec4();
        // A linear 0.5 becomes about 0.735, and switching back returns it to 0.5. Alpha is
        // coverage rather than light, so it is carried over unchanged.
        const Vec4 after = isCorrected ? glm::convertLinearToSRGB(before) : glm::convertSRGBToLinear(before);
        material->SetColor({after.r, after.g, after.b, before.a});
    }
}

void TvNoiseCPU::Describe(Type<TvNoiseCPU>& type) {
    type.Base<Component>()
        .Field("TvMaterial", &TvNoiseCPU::TvMaterial)
        .Field("Width", &TvNoiseCPU::Width)
        .Field("Height", &TvNoiseCPU::Height)
        .Field("ColorA", &TvNoiseCPU::ColorA)
        .Field("ColorB", &TvNoiseCPU::ColorB);
}

void TvNoiseCPU::Update() {
    if (!TvMaterial) return;
    TvMaterial->SetInt("_Width", Width);
    TvMaterial->SetInt("_Height", Height);
}

void AssignTexture::Describe(Type<AssignTexture>& type) {
    type.Base<Component>().Field("MainTex", &AssignTexture::MainTex).Shorthand("MainTex");
}

void AssignTexture::Update() {
    // Clearing MainTex leaves the last texture showing, and setting that same texture again costs
    // nothing.
    if (!MainTex || MainTex == _prevTex) return;
    _propBlock.SetTexture("_MainTex", MainTex);
    _renderer->SetPropertyBlock(_propBlock);
    _prevTex = MainTex;
}

void Gizmo::Describe(Type<Gizmo>& type) {
    type.Base<Component>().Field("gizmoTexture", &Gizmo::gizmoTexture);
}

}  // namespace game
