#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Transitions.h"

namespace engine {

/// An Animator's states, bound to its objects, and how far it has got in the current one.
class StateMachine {
public:
    /// Throws AssetError.
    StateMachine(const Yaml& states, const Yaml& any, SceneObject& root);

    AnimatorParameters& Parameters() { return parameters_; }
    int StateHash() const { return states_[current_].hash; }
    float NormalizedTime() const;
    bool IsPlaying() const;

    /// False for an unknown state. With a time, the events up to it are skipped.
    bool Play(int stateHash, std::optional<float> normalizedTime);
    /// Back to the first state with no parameter set. The objects stay as they are until the next Pose.
    void Reset();
    /// Ends a Step that is under way further up the stack.
    void Interrupt() { ++epoch_; }
    void Pose();
    void Step(float seconds);

private:
    struct State {
        int hash = 0;
        /// Indices of states, whose clips are sampled in this order.
        std::vector<size_t> held;
        std::optional<size_t> borrowed;
        bool reversed = false;
        float length = 0;
        float speed = 1;
        float blend = 0;
        bool loops = false;
        std::vector<ClipEvent> events;
        Transitions on;
        Transitions next;
    };

    State ReadState(const Yaml& node, const std::vector<std::string>& names, const Clip& clip);
    /// Takes the length of borrowed keys into account, and refuses states that are built on themselves.
    void Settle(size_t index, const Yaml& nodes, size_t depth);
    void Sample(size_t index, float time) const;
    void Enter(size_t index);
    /// False when an event has taken the machine elsewhere.
    bool RunTo(float time);

    Rig rig_;
    std::vector<Clip> clips_;
    std::vector<State> states_;
    Transitions any_;
    AnimatorParameters parameters_;
    size_t current_ = 0;
    float time_ = 0;
    float blendLeft_ = 0;
    size_t nextEvent_ = 0;
    /// Changes whenever the state is entered or left from outside the flow of time.
    unsigned epoch_ = 0;
    bool posed_ = false;
};

}  // namespace engine
