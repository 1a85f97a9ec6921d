#pragma once

#include "engine/base/Yaml.h"
#include "engine/model/shapes/Dice.h"

namespace engine {

/// Where one copy of a repeated shape goes.
struct Copy {
    /// Relative to the shape's `at`; the shape's own rotation and scale come first.
    Transform place;
    /// Its turn in a list of colours. In a grid it rises along every axis, which makes a chequerboard of two.
    int stripe = 0;
};

/// The copies that a `repeat` asks for: a row, a grid, a circle, a scatter or a list of places.
std::vector<Copy> ReadRepeat(const Yaml& repeat, Dice dice);

}  // namespace engine
