/*
 * Drives the whole stain from one number. SetCurrent passes it on to the shader values, the choice
 * of camera, the hole in the water images and the object's active state, and Spread tweens that
 * same number over time.
 */
#include "ui/overlays/BathroomDoorStainFader.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

constexpr const char* CurrentVariableName = "_Current";
constexpr const char* AspectRatioVariableName = "_AspectRatio";
// Up to and including this value of Current the stain is a frame; above it, it covers the screen.
constexpr float kWidestFrame = 0.76f;
/// The share of the picture that the stain shader leaves dry while it is a frame.
constexpr float kDryMiddle = 0.74f;

void BathroomDoorStainFader::StainMaterial::Describe(Type<StainMaterial>& type) {
    type.Field("material", &StainMaterial::material)
        .Field("min", &StainMaterial::min)
        .Field("max", &StainMaterial::max);
}

REGISTER_COMPONENT(BathroomDoorStainFader);

void BathroomDoorStainFader::Describe(Type<BathroomDoorStainFader>& type) {
    type.Base<Component>()
        .Field("stainMaterials", &BathroomDoorStainFader::stainMaterials)
        .Field("framingCamera", &BathroomDoorStainFader::framingCamera)
        .Field("coveringCamera", &BathroomDoorStainFader::coveringCamera)
        .Property("Current", &BathroomDoorStainFader::Current, &BathroomDoorStainFader::SetCurrent);
}

void BathroomDoorStainFader::SetCurrent(float value) {
    _current = value;
    for (const StainMaterial& stain : stainMaterials) {
        if (!stain.material) continue;
        // Each material has its own range: with min 0.2 and max 0.6, a value of 0.5 gives 0.4.
        // Values outside 0 to 1 run past the range.
        stain.material->SetFloat(CurrentVariableName, LerpUnclamped(stain.min, stain.max, value));
        stain.material->SetFloat(AspectRatioVariableName, Screen::Aspect());
    }
    // Without a framing camera the canvas keeps the camera it already has, at every value.
    if (framingCamera) Object().Require<Canvas>().SetWorldCamera(value > kWidestFrame ? coveringCamera : framingCamera);
    // Inactive images count too, because the object may still be off here: it is switched on only
    // at the end of this method.
    for (const Ref<Image> water : Object().GetAllInChildren<Image>(Inactive::Include))
        water->hole = value > kWidestFrame ? 0 : kDryMiddle;
    Object().SetActive(value != 0);
}

Tween BathroomDoorStainFader::Spread(SceneObject& owner, float from, float to, float seconds) {
    return Tween::Value(owner, from, to, seconds, Bind(this, &BathroomDoorStainFader::SetCurrent));
}

}  // namespace game
