/*
 * Looks up a preset by type and writes its colours, light, ambient and post-processing into the
 * scene in one go. The world's post-processing shares the preset's profile, so writing to that
 * profile changes the preset as well; EndingLook works on copies for this reason.
 */
#include "core/environment/EnvironmentManager.h"

#include "core/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessing.h"

namespace game {

REGISTER_COMPONENT(EnvironmentManager);

void EnvironmentManager::Describe(Type<EnvironmentManager>& type) {
    type.Base<Component>()
        .Field("cam", &EnvironmentManager::cam, Check::Required)
        .Field("light1", &EnvironmentManager::light1, Check::Required)
        .Field("lightDirection", &EnvironmentManager::lightDirection)
        .Field("PostProcessingBehaviour", &EnvironmentManager::PostProcessingBehaviour, Check::Required)
        .Field("PostProcessingBehaviour3DUI", &EnvironmentManager::PostProcessingBehaviour3DUI, Check::Required)
        .Field("BackgroundPlaneMaterial", &EnvironmentManager::BackgroundPlaneMaterial)
        .Method("Change", [](EnvironmentManager& self, EnvironmentType preset) { self.Change(preset); });
}

// Neither the scene nor `environmentType` changes here.
void EnvironmentManager::SetCurrent(EnvironmentType type) {
    currentEnvironment = DataManager::Instance()->GetEnvironmentObject(type);
}

void EnvironmentManager::Change(EnvironmentType type, bool animated) {
    Change(DataManager::Instance()->GetEnvironmentObject(type), animated);
}

// The preset must not be null, though its profile may be.
void EnvironmentManager::Change(std::shared_ptr<EnvironmentObject> preset, bool /*animated*/) {
    currentEnvironment = preset;
    environmentType = preset->type;
    cam->backgroundColor = preset->backgroundColor;
    light1->color = preset->light1Color;
    light1->intensity = preset->light1Intensity;
    light1->Object().SetRotation(preset->lightDirection);
    // The whole ambient state is replaced, so nothing of the previous preset lingers.
    Ambient::Current() = {
        .mode = preset->ambientMode, .color = preset->ambientColor, .intensity = preset->ambientIntensity};
    OverwritePostProcessingProfile(preset->EnvironmentProfile);
    if (BackgroundPlaneMaterial) BackgroundPlaneMaterial->SetColor(preset->backgroundColor);
}

std::shared_ptr<PostProfile> EnvironmentManager::OverwritePostProcessingProfile(std::shared_ptr<PostProfile> profile) {
    // Switching effects off on a copy leaves them on in the world's picture. Without a profile,
    // both components end up with none.
    const auto copy = profile ? profile->Copy() : nullptr;
    if (copy) copy->vignette.enabled = copy->chromaticAberration.enabled = false;
    PostProcessingBehaviour3DUI->profile = copy;
    PostProcessingBehaviour->profile = profile;
    return profile;
}

}  // namespace game
