#pragma once

#include "engine/base/Yaml.h"

namespace engine {

/// The argument of a method that wants a clip's event whole. A number fills the two numbers, any other text the string.
struct AnimationEvent {
    static AnimationEvent FromYaml(const Yaml& node);

    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

}  // namespace engine
