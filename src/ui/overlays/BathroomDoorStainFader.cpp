#include "ui/overlays/BathroomDoorStainFader.h"

#include "engine/render/Material.h"

namespace game {

constexpr const char* CurrentVariableName = "_Current";
constexpr const char* AspectRatioVariableName = "_AspectRatio";

void BathroomDoorStainFader::StainMaterial::Describe(Type<StainMaterial>& type) {
    type.Field("material", &StainMaterial::material)
        .Field("min", &StainMaterial::min)
        .Field("max", &StainMaterial::max);
}

REGISTER_COMPONENT(BathroomDoorStainFader);

void BathroomDoorStainFader::Describe(Type<BathroomDoorStainFader>& type) {
    type.Base<Component>()
        .Field("stainMaterials", &BathroomDoorStainFader::stainMaterials)
        .Property("Current", &BathroomDoorStainFader::Current, &BathroomDoorStainFader::SetCurrent);
}

void BathroomDoorStainFader::SetCurrent(float value) {
    _current = value;
    for (const StainMaterial& stain : stainMaterials) {
        if (!stain.material) continue;
        stain.material->SetFloat(CurrentVariableName, LerpUnclamped(stain.min, stain.max, value));
        stain.material->SetFloat(AspectRatioVariableName, Screen::Aspect());
    }
    Object().SetActive(value != 0);
}

}  // namespace game
