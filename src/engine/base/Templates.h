#pragma once

#include "engine/base/Yaml.h"

namespace engine {

/// Resolves `use`, `with`, `params`, `let`, `if`, `unless`, `for`, `$name` and `$(arithmetic)` throughout a document,
/// as docs/formats/scenes.md describes. `arguments` gives values to the document's own `params`.
Yaml ExpandTemplates(const Yaml& document, const Yaml& arguments = {});

}  // namespace engine
