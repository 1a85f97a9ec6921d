/*
 * Turns the written keys and events of a state into tracks and calls bound to live objects, then
 * plays them back by time. Names are resolved while reading, so a bad one fails on loading and
 * sampling needs no lookup. A track's key times pick a place, and its values at that place go into
 * the bound field's pose, which the state machine commits afterwards.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

BoundCall ReadCall(const Yaml& node, const Rig& rig) {
    if (node.IsMap()) {
        node.AllowKeys({"call", "on", "arg"});
        SceneObject& target = rig.FindObject(Read<std::string>(node, "on", ""), node.Where());
        return BoundCall::Find(target, node["call"].AsString(), node.Find("arg"), node.Where());
    }
    const std::string& text = node.AsString();
    const size_t blank = text.find(' ');
    // Without a blank, blank + 1 wraps round to 0 and this holds the whole text, but then a null
    // argument is passed instead.
    const Yaml argument = Yaml::Scalar(text.substr(blank + 1), node.Where());
    return BoundCall::Find(rig.FindObject("", node.Where()), text.substr(0, blank),
                           blank == std::string::npos ? nullptr : &argument, node.Where());
}

}  // namespace

Clip::Clip(const Yaml& state, Rig& rig) {
    const Yaml* keys = state.Find("keys");
    if (!keys) return;
    for (const auto& [name, row] : keys->Entries()) {
        Track& track = tracks_.emplace_back(Track{rig.Bind(name, row.Where())});
        for (const Yaml* value :
             track.times.Read(row, Read(state, "length", 1.0f), Read(state, "ease", Ease::InOutSine))) {
            track.AddValue(*value);
        }
        end_ = std::max(end_, track.times.End());
    }
}

// Only one of the two vectors grows for a given field, so Sample can tell the kinds apart by
// whether `numbers` is empty. Both keep step with the key times.
void Clip::Track::AddValue(const Yaml& node) {
    const AnimatedField& field = *channel.field;
    const bool resting = node.IsScalar() && node.AsString() == "rest";
    if (field.Width() == 0) {
        values.push_back(field.RestingValue());
        if (!resting) ReadValue(node, field.Type(), values.back().Data());
    } else if (resting) {
        numbers.push_back(field.Rest());
    } else {
        const Vec4 value = channel.componentCount == 1 ? Vec4(node.AsFloat()) : field.ReadNumbers(node);
        // A relative key is added to the field's resting value here, once: at rest 2, a key of 0.5
        // is stored as 2.5.
        numbers.push_back(channel.relative ? field.Rest() + value : value);
    }
}

void Clip::Sample(float time) const {
    for (const auto& [channel, times, numbers, values] : tracks_) {
        const auto [index, share] = times.Locate(time);
        if (numbers.empty()) {
            // Values without components cannot be mixed, so each holds until the next key.
            channel.field->SetValue(values[index]);
            continue;
        }
        // At the last key the share is 0, which keeps index + 1 from reading past the end.
        const Vec4 value = share == 0 ? numbers[index] : LerpUnclamped(numbers[index], numbers[index + 1], share);
        for (int i = channel.firstComponent; i < channel.firstComponent + channel.componentCount; ++i) {
            channel.field->SetComponent(i, value[i]);
        }
    }
}

std::vector<ClipEvent> ClipEvent::ReadAll(const Yaml& events, const Rig& rig) {
    std::vector<ClipEvent> all;
    for (const auto& [key, calls] : events.Entries()) {
        const float time = Yaml::Scalar(key, calls.Where()).AsFloat();
        if (time < 0) calls.Fail("an event cannot come before its clip");
        if (calls.IsList()) {
            for (const Yaml& call : calls.Items()) all.push_back({time, ReadCall(call, rig)});
        } else {
            all.push_back({time, ReadCall(calls, rig)});
        }
    }
    // Stable, so calls at the same moment keep their written order. The state machine walks this
    // list forwards and takes its last entry as the latest event.
    std::ranges::stable_sort(all, {}, &ClipEvent::time);
    return all;
}

void ClipEvent::Raise() const {
    const AnimationEvent plain;
    Guarded(call.target.Target(), [&] { call.Invoke(&ValueTypeOf<AnimationEvent>(), &plain); });
}

}  // namespace engine
