/*
 * Places a moment between two keys and mixes their values. Reading splits a row into times, kept
 * here, and value nodes, handed back in the same order for the caller to convert. Locating then
 * gives an index into those values and an eased share towards the next. A curve is either such a
 * row or a bare ease.
 */
#include "engine/animation/Curve.h"

#include "engine/base/Strings.h"
#include "engine/base/Values.h"

namespace engine {

std::vector<const Yaml*> KeyTimes::Read(const Yaml& keys, float span, Ease usualEase) {
    std::vector<const Yaml*> values;
    keys_.clear();
    if (keys.IsMap()) {
        for (const auto& [key, value] : keys.Entries()) {
            const size_t blank = key.find(' ');
            const float time = Yaml::Scalar(key.substr(0, blank), value.Where()).AsFloat();
            const Ease ease = blank == std::string::npos
                                  ? usualEase
                                  : engine::Read<Ease>(Yaml::Scalar(key.substr(blank + 1), value.Where()));
            // End() is the last time read, or 0 before the first, so this also refuses a negative
            // start. Equal times pass and make a jump, since Locate settles on the later key.
            if (time < End()) value.Fail("the times of keys must rise from 0");
            keys_.push_back({time, ease});
            values.push_back(&value);
        }
    } else if (keys.IsList()) {
        // Five values over a span of 2 have 4 gaps and land on 0, 0.5, 1, 1.5 and 2. The lower
        // bound of 1 keeps a single value from dividing by zero.
        const float gaps = std::max(static_cast<float>(keys.Items().size()) - 1, 1.0f);
        for (const Yaml& value : keys.Items()) {
            keys_.push_back({span * (static_cast<float>(keys_.size()) / gaps), usualEase});
            values.push_back(&value);
        }
    } else if (keys.IsScalar()) {
        keys_.push_back({0, usualEase});
        values.push_back(&keys);
    }
    if (values.empty()) keys.Fail("expected at least one key");
    return values;
}

// With keys at 0, 1 and 3, time 2 gives index 1 and the third key's ease at 0.5. A share of 0
// tells callers not to touch index + 1, which may not exist.
KeyTimes::Place KeyTimes::Locate(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return {0, 0};
    const auto index = static_cast<size_t>(next - keys_.begin()) - 1;
    if (next == keys_.end()) return {index, 0};
    return {index, Evaluate(next->ease, InverseLerp(keys_[index].time, next->time, time))};
}

Curve Curve::FromYaml(const Yaml& node) {
    Curve curve;
    // A number is not an ease's name but a single key, which makes the curve constant.
    if (node.IsScalar() && !node.IsNumber()) {
        curve.ease_ = Read<Ease>(node);
    } else if (!node.IsNull()) {
        for (const Yaml* value : curve.times_.Read(node, 1, Ease::Linear)) curve.values_.push_back(value->AsFloat());
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (values_.empty()) return engine::Evaluate(ease_, time);
    const auto [index, share] = times_.Locate(time);
    return share == 0 ? values_[index] : LerpUnclamped(values_[index], values_[index + 1], share);
}

}  // namespace engine
