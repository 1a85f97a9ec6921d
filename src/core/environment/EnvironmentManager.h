#pragma once

#include "core/environment/EnvironmentObject.h"

namespace engine {
class Camera;
class Light;
class Material;
class PostProcessing;
}  // namespace engine

namespace game {

/// Applies environment presets to the game scene's cameras and light.
class EnvironmentManager : public Component, public SceneSingleton<EnvironmentManager> {
public:
    static void Describe(Type<EnvironmentManager>& type);
    void OnCreate() override { ClaimInstance(); }

    /// Records the preset without applying it.
    void SetCurrent(EnvironmentType type);
    /// Always at once.
    void Change(EnvironmentType type, bool animated = false);
    void Change(std::shared_ptr<EnvironmentObject> preset, bool animated = false);
    /// The world takes the profile itself, the 3D interface a copy without vignette and fringes. May be none.
    std::shared_ptr<PostProfile> OverwritePostProcessingProfile(std::shared_ptr<PostProfile> profile);

    EnvironmentType environmentType = EnvironmentType::None;
    Ref<Camera> cam;
    Ref<Light> light1;
    Quat lightDirection{1, 0, 0, 0};
    Ref<PostProcessing> PostProcessingBehaviour;
    Ref<PostProcessing> PostProcessingBehaviour3DUI;
    /// May be none.
    std::shared_ptr<Material> BackgroundPlaneMaterial;
    std::shared_ptr<EnvironmentObject> currentEnvironment;
};

}  // namespace game
