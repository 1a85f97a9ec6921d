/*
 * Reads presets from YAML and indexes them by type. FromYaml builds the list from the fields that
 * Describe registers, and Process turns that list into the map which GetObject searches. List and
 * map share the same preset objects, so a change made through one shows in the other. Until
 * Process has run, GetObject throws for every type.
 */
#include "core/environment/EnvironmentObject.h"

#include <set>

#include "engine/base/Assets.h"

namespace game {

void EnvironmentObject::Describe(Type<EnvironmentObject>& description) {
    description.Field("type", &EnvironmentObject::type)
        .Field("backgroundColor", &EnvironmentObject::backgroundColor)
        .Field("light1Intensity", &EnvironmentObject::light1Intensity)
        .Field("light1Color", &EnvironmentObject::light1Color)
        .Field("lightDirection", &EnvironmentObject::lightDirection)
        .Field("ambientMode", &EnvironmentObject::ambientMode)
        .Field("ambientColor", &EnvironmentObject::ambientColor)
        .Field("ambientIntensity", &EnvironmentObject::ambientIntensity)
        .Field("EnvironmentProfile", &EnvironmentObject::EnvironmentProfile)
        .Field("useBackGroundPlane", &EnvironmentObject::useBackGroundPlane);
}

std::shared_ptr<EnvironmentData> EnvironmentData::FromYaml(const Yaml& node) {
    // A scalar names the asset that holds the list; any other node is the list itself.
    const Yaml presets = node.IsScalar() ? Assets::Load(node.AsString(), node.Where()) : node;
    auto data = std::make_shared<EnvironmentData>();
    std::set<EnvironmentType> types;
    for (const Yaml& entry : presets.Items()) {
        auto preset = std::make_shared<EnvironmentObject>(Read<EnvironmentObject>(entry));
        preset->name = EnumName(preset->type);
        if (!types.insert(preset->type).second) entry.Fail("a second preset of the type " + preset->name);
        data->environmentObjects.push_back(std::move(preset));
    }
    return data;
}

void EnvironmentDataHandler::Process(const EnvironmentData& data) {
    // emplace does not overwrite, so without this the presets of an earlier call would win over
    // the new ones.
    lookup.clear();
    for (const auto& preset : data.environmentObjects) lookup.emplace(preset->type, preset);
}

std::shared_ptr<EnvironmentObject> EnvironmentDataHandler::GetObject(EnvironmentType type) const {
    if (!lookup.contains(type)) throw std::out_of_range("There is no environment preset " + EnumName(type));
    return lookup.at(type);
}

}  // namespace game
