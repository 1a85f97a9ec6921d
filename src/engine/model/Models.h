#pragma once

#include "engine/base/Yaml.h"
#include "engine/model/Model.h"

/// Builds and shares the models that docs/formats/models.md describes. Any thread may ask. Bad data throws AssetError.
namespace engine::Models {

/// By its path under assets/models/; `file#key` names one entry of a file.
ModelPtr Load(const std::string& name, SourceLocation wantedAt = {});
/// From a name, a shape or a list of shapes whose templates are already expanded. Equal nodes share one model.
ModelPtr FromNode(const Yaml& node);
/// The models that the cache holds built, and the bytes of their meshes.
struct Footprint {
    std::size_t models = 0;
    std::size_t bytes = 0;
};
Footprint Held();
/// Forgets the models that were asked for and are no longer held. Runs when the scenes release their resources.
void ReleaseUnused();

}  // namespace engine::Models
