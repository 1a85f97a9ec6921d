#pragma once

#include <span>

#include "engine/base/Yaml.h"
#include "engine/model/shapes/Dice.h"
#include "engine/model/shapes/Solid.h"

namespace engine {

/// One primitive of the model format: the key that names it, the further keys it takes and how it is read.
struct ShapeKind {
    std::string key;
    std::vector<std::string> options;
    Solid (*read)(const Yaml& value, const Yaml& shape, Dice dice);
    /// Without a `depth` it is a single face that looks towards -z.
    bool flat = false;
};

std::span<const ShapeKind> ShapeKinds();

/// A whole number within limits; anything else is an error.
int ReadCount(const Yaml& node, int least, int most);
/// Euler degrees; one number turns about y.
Vec3 ReadAngles(const Yaml& node);

}  // namespace engine
