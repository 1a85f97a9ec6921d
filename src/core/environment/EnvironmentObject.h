#pragma once

#include "core/environment/EnvironmentType.h"
#include "engine/render/Ambient.h"
#include "engine/render/PostProfile.h"
#include "foundation/Prelude.h"

namespace game {

/// A preset of light, backdrop and finish.
struct EnvironmentObject {
    static void Describe(Type<EnvironmentObject>& description);

    std::string name;
    EnvironmentType type = EnvironmentType::None;
    Color backgroundColor;
    float light1Intensity = 1;
    Color light1Color = Color::White();
    Quat lightDirection{1, 0, 0, 0};
    AmbientMode ambientMode = AmbientMode::Hemisphere;
    Color ambientColor;
    float ambientIntensity = 1;
    /// May be none.
    std::shared_ptr<PostProfile> EnvironmentProfile;
    bool useBackGroundPlane = false;
};

/// All presets, at most one per type.
struct EnvironmentData {
    /// From an asset's name, or from a list of presets.
    static std::shared_ptr<EnvironmentData> FromYaml(const Yaml& node);

    std::vector<std::shared_ptr<EnvironmentObject>> environmentObjects;
};

/// Finds presets by type.
class EnvironmentDataHandler {
public:
    void Process(const EnvironmentData& data);
    /// Throws for a type without a preset.
    std::shared_ptr<EnvironmentObject> GetObject(EnvironmentType type) const;

    std::map<EnvironmentType, std::shared_ptr<EnvironmentObject>> lookup;
};

}  // namespace game
