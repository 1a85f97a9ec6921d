/*
 * Runs one current state through time, raising its events, posing its fields and following its
 * transitions. Construction reads all states against the list of names, then settles their
 * lengths. Each step takes at most one outside transition, then spends its time in passes,
 * carrying what is left over into the next state or loop. Events may call back into the machine,
 * so a counter tells the code further up the stack that its state is gone.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/Animator.h"

namespace engine {
namespace {

/// Sums of frame times, and times that come back from a save, fall just short of the moment they mean.
constexpr float kTimeSlack = 2e-4f;
/// Bounds a step through states or loops that take no time.
constexpr int kMostPassesPerStep = 16;

}  // namespace

StateMachine::StateMachine(const Yaml& states, const Yaml& any, SceneObject& root) : rig_(root) {
    std::vector<std::string> names;
    // The names are gathered first, since a state may refer to one written after it.
    for (const auto& entry : states.Entries()) names.push_back(entry.key);
    for (const auto& [name, node] : states.Entries()) {
        // Clips and states grow together, so one index serves both, and names give the same index.
        states_.push_back(ReadState(node, names, clips_.emplace_back(node, rig_)));
        states_.back().hash = Animator::Hash(name);
    }
    for (size_t index = 0; index < states_.size(); ++index) Settle(index, states, 0);
    any_ = Transitions(&any, names);
    // One nameless, empty state keeps states_[current_] valid for an Animator without states.
    if (states_.empty()) {
        clips_.emplace_back(Yaml(), rig_);
        states_.push_back({.hash = Animator::Hash("")});
    }
}

StateMachine::State StateMachine::ReadState(const Yaml& node, const std::vector<std::string>& names, const Clip& clip) {
    node.AllowKeys(
        {"keys", "ease", "length", "loop", "speed", "like", "reverse", "hold", "blend", "events", "on", "next"});
    State state;
    if (const Yaml* hold = node.Find("hold")) {
        for (const Yaml& name : hold->IsList() ? hold->Items() : std::vector{*hold})
            state.held.push_back(FindState(name, names));
    }
    state.reversed = node.Has("reverse");
    if (const Yaml* source = node.Find(state.reversed ? "reverse" : "like")) state.borrowed = FindState(*source, names);
    if (const Yaml* events = node.Find("events")) state.events = ClipEvent::ReadAll(*events, rig_);
    const float lastEvent = state.events.empty() ? 0 : state.events.back().time;
    // Unless written, the length is the later of the last key and the last event: 0.5 and 0.8 give
    // 0.8.
    state.length = Read(node, "length", std::max(clip.End(), lastEvent));
    if (state.length < lastEvent) node.Fail("the state ends before its last event");
    state.speed = Read(node, "speed", 1.0f);
    // Step divides by the speed.
    if (state.speed <= 0) node.Fail("a state's speed must be above 0; 'reverse' plays one backwards");
    state.blend = Read(node, "blend", 0.0f);
    state.loops = Read(node, "loop", false);
    state.on = Transitions(node.Find("on"), names);
    state.next = Transitions(node.Find("next"), names);
    return state;
}

void StateMachine::Settle(size_t index, const Yaml& nodes, size_t depth) {
    const Yaml& node = nodes.Entries()[index].value;
    // A chain without repeats is no deeper than the number of states, so going beyond that means a
    // cycle.
    if (depth > states_.size()) node.Fail("the state is built on itself");
    State& state = states_[index];
    for (const size_t held : state.held) Settle(held, nodes, depth + 1);
    if (!state.borrowed) return;
    Settle(*state.borrowed, nodes, depth + 1);
    // The borrowed state is settled by now, so its length is final. Settling a state again changes
    // nothing, as this is a maximum.
    if (!node.Has("length")) state.length = std::max(state.length, states_[*state.borrowed].length);
}

float StateMachine::NormalizedTime() const {
    const float length = states_[current_].length;
    return length > 0 ? time_ / length : 1;
}

bool StateMachine::IsPlaying() const {
    const State& state = states_[current_];
    return !state.loops && time_ < state.length;
}

// Without a usable time the event index stays at 0, so an event at time 0 is still raised by the
// next Step.
bool StateMachine::Play(int stateHash, std::optional<float> normalizedTime) {
    const auto state = std::ranges::find(states_, stateHash == 0 ? StateHash() : stateHash, &State::hash);
    if (state == states_.end()) return false;
    Enter(state - states_.begin());
    // Undoes the blend that Enter has just set up, so a direct Play cuts straight to its pose.
    blendLeft_ = 0;
    if (normalizedTime && std::isfinite(*normalizedTime)) {
        // In a looping state 2.25 becomes 0.25, but exactly 1 stays at the end. Other states
        // clamp.
        time_ = state->length *
                (state->loops && *normalizedTime > 1 ? Repeat(*normalizedTime, 1) : Clamp01(*normalizedTime));
        nextEvent_ =
            std::ranges::upper_bound(state->events, time_ + kTimeSlack, {}, &ClipEvent::time) - state->events.begin();
    }
    Pose();
    return true;
}

void StateMachine::Reset() {
    for (auto& [hash, parameter] : parameters_) parameter.value = 0;
    Enter(0);
    blendLeft_ = 0;
}

void StateMachine::Enter(size_t index) {
    current_ = index;
    time_ = 0;
    nextEvent_ = 0;
    posed_ = false;
    blendLeft_ = states_[index].blend;
    for (AnimatedField& field : rig_.Fields()) field.BeginBlend();
    Interrupt();
}

// Held states come first, at their ends, then the borrowed keys, then the state's own, so that
// later ones write over earlier ones.
void StateMachine::Sample(size_t index, float time) const {
    const State& state = states_[index];
    for (const size_t held : state.held) Sample(held, states_[held].length);
    // Reversing a borrowed length of 2 at time 0.5 samples 1.5. Past that length the time goes
    // negative, and the first key holds.
    if (state.borrowed) Sample(*state.borrowed, state.reversed ? states_[*state.borrowed].length - time : time);
    clips_[index].Sample(time);
}

void StateMachine::Pose() {
    posed_ = true;
    for (AnimatedField& field : rig_.Fields()) field.BeginPose();
    Sample(current_, time_);
    // With 0.1 left of a blend of 0.4, the ease is taken at 0.75. Time left implies that the
    // current state's blend is above 0, so the division holds.
    const float blend = blendLeft_ > 0 ? Evaluate(Ease::InOutSine, 1 - blendLeft_ / states_[current_].blend) : 1;
    for (AnimatedField& field : rig_.Fields()) field.Commit(blend);
}

bool StateMachine::RunTo(float time) {
    const unsigned epoch = epoch_;
    const std::vector<ClipEvent>& events = states_[current_].events;
    while (epoch == epoch_ && nextEvent_ < events.size() && events[nextEvent_].time <= time + kTimeSlack) {
        // The index moves on before the event is raised. Moving it afterwards would spoil the
        // index that a Play inside the event has set.
        const ClipEvent& event = events[nextEvent_++];
        time_ = event.time;
        // The event sees the objects as they are at its own moment, even when one step passes
        // several events.
        Pose();
        event.Raise();
    }
    if (epoch != epoch_) return false;
    if (time > time_ || !posed_) {
        // The slack may have let an event run slightly past `time`, and the clock must not go
        // back.
        time_ = std::max(time, time_);
        Pose();
    }
    return epoch == epoch_;
}

void StateMachine::Step(float seconds) {
    // Transitions from any state go first and leave out the current one, which would otherwise
    // restart for as long as the condition held.
    std::optional<size_t> destination = any_.Take(parameters_, current_);
    if (!destination) destination = states_[current_].on.Take(parameters_);
    if (destination) Enter(*destination);
    if (blendLeft_ > 0) {
        // Blends run in plain seconds, whatever the state's speed. Clearing posed_ makes RunTo
        // pose even if the clip's time stands still.
        blendLeft_ -= seconds;
        posed_ = false;
    }

    for (int pass = 0; pass < kMostPassesPerStep; ++pass) {
        const State& state = states_[current_];
        const float reached = time_ + seconds * state.speed;
        const bool ended = reached + kTimeSlack >= state.length;
        if (!RunTo(ended ? state.length : reached) || !ended) return;

        // At time 0.9, 0.2 seconds at speed 2 reach 1.3. With length 1, that leaves 0.3 / 2 = 0.15
        // seconds for what follows. The slack can end a state early, hence the bound at 0.
        seconds = std::max(reached - state.length, 0.0f) / state.speed;
        // A state that has ended comes here again on every Step, so a condition that turns true
        // later is still followed.
        if (const auto next = state.next.Take(parameters_)) {
            Enter(*next);
        } else if (state.loops && state.length > 0) {
            // A loop rewinds without Enter, so it starts no blend and does not count as an
            // interruption.
            time_ = 0;
            nextEvent_ = 0;
            posed_ = false;
        } else {
            return;
        }
    }
}

}  // namespace engine
