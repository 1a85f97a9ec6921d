#pragma once

#include "engine/base/Yaml.h"
#include "engine/tween/Ease.h"

namespace engine {

/// The moments of a row of keys, each with the ease that leads up to it.
class KeyTimes {
public:
    /// Lies between key `index` and the next, `share` of the way.
    struct Place {
        size_t index;
        float share;
    };

    /// Reads `{time: value, time Ease: value}`, a list of values spread evenly over `span`, or one value.
    /// Gives the values' nodes in order.
    std::vector<const Yaml*> Read(const Yaml& keys, float span, Ease usualEase);
    /// Holds the first and the last key outside their times. There must be a key.
    Place Locate(float time) const;
    float End() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    struct Key {
        float time;
        Ease ease;
    };

    std::vector<Key> keys_;
};

/// A number as a function of time: `{0: 0, 0.2 OutQuad: 1, 1: 0.5}`, `[0, 1, 0.2, 1]` over 0 to 1, or an ease's name.
/// Straight between keys unless told. Unset, it is the line from (0, 0) to (1, 1). Serves as a tween's ease.
class Curve {
public:
    static Curve FromYaml(const Yaml& node);

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

private:
    KeyTimes times_;
    std::vector<float> values_;
    Ease ease_ = Ease::Linear;
};

}  // namespace engine
