/*
 * Builds an event's argument from its node: null gives the defaults, 2.6 gives the numbers 3 and
 * 2.6.
 */
#include "engine/animation/AnimationEvent.h"

namespace engine {

AnimationEvent AnimationEvent::FromYaml(const Yaml& node) {
    if (node.IsNull()) return {};
    if (!node.IsNumber()) return {.stringParameter = node.AsString()};
    return {.intParameter = RoundToInt(node.AsFloat()), .floatParameter = node.AsFloat()};
}

}  // namespace engine
