#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Rig.h"
#include "engine/scene/SceneEvent.h"

namespace engine {

/// The keys of one state, bound to the fields they move.
class Clip {
public:
    /// From a state's `keys`, `ease` and `length`.
    Clip(const Yaml& state, Rig& rig);

    /// The time of the last key.
    float End() const { return end_; }
    /// Fills in the fields' poses, which they have yet to commit.
    void Sample(float time) const;

private:
    struct Track {
        Rig::Channel channel;
        KeyTimes times;
        std::vector<Vec4> numbers;
        std::vector<AnyValue> values;

        void AddValue(const Yaml& node);
    };

    std::vector<Track> tracks_;
    float end_ = 0;
};

/// A method that a state calls at a moment of its clip.
struct ClipEvent {
    /// From a state's `events`, in order of time.
    static std::vector<ClipEvent> ReadAll(const Yaml& events, const Rig& rig);

    void Raise() const;

    float time;
    BoundCall call;
};

}  // namespace engine
