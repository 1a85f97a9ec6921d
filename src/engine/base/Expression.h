#pragma once

#include "engine/base/Yaml.h"

namespace engine {

/// The names a template can see: its own, then those of the maps around it.
struct Scope {
    const Scope* outer = nullptr;
    Yaml values = Yaml::Map();

    /// Follows a path such as "size.x". An unknown name is an error; a key that a map lacks gives nothing.
    Yaml Lookup(std::string_view path, SourceLocation where) const;
};

/// False, 0, nothing and anything empty count as false.
bool IsTrue(const Yaml& value);

/// Replaces each `$name` and `$(arithmetic)`. A text that is just one of those gives its value in whatever shape.
Yaml Substitute(const std::string& text, const Scope& scope, SourceLocation where);

}  // namespace engine
