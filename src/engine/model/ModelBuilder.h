#pragma once

#include "engine/base/Yaml.h"
#include "engine/model/Model.h"

namespace engine {

/// Builds a name, a shape or a list of shapes, without the cache.
Model BuildModel(const Yaml& node);

/// Whether a file, as written, holds several named models instead of being one.
bool IsModelCollection(const Yaml& document);

}  // namespace engine
