#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace engine {

class StateMachine;

/// Plays clips on its object and those below it, going from state to state as its parameters say.
/// docs/formats/animation.md has the format. Any call may be made while it is inactive.
class Animator : public Component {
public:
    /// A state or parameter, by name or by hash.
    struct Name {
        Name(int value) : hash(value) {}
        Name(const char* text) : hash(Hash(text)) {}
        Name(const std::string& text) : hash(Hash(text)) {}

        int hash;
    };

    static void Describe(Type<Animator>& type);
    /// Never 0, and the same in every build, so it may be saved.
    static int Hash(std::string_view name);

    Animator();
    ~Animator() override;

    /// A trigger stays set until a transition consumes it. A parameter that no transition asks for is merely kept.
    void SetTrigger(Name name);
    void SetBool(Name name, bool value);
    bool GetBool(Name name) const;
    void SetInteger(Name name, int value);
    int GetInteger(Name name) const;

    /// Starts a state from its beginning; hash 0 is the current one. An unknown state is only warned of.
    void Play(Name state);
    /// Poses a state at a share of its length and goes on from there, raising no event up to that moment.
    void Play(Name state, float normalizedTime);
    int StateHash() const;
    bool IsInState(Name state) const { return StateHash() == state.hash; }
    /// From 0 to 1. During an event it is that event's moment.
    float NormalizedTime() const;
    /// Whether a clip that has an end is still on its way there.
    bool IsPlaying() const;
    /// Whether any active one plays a clip that has an end.
    static bool IsAnyPlaying();

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void Validate(AssetReport& report) const override;
    void OnEnable() override;
    void OnDisable() override;

    /// For the frame loop.
    static void StepAll();

private:
    /// Bound on first use, when everything that it names exists.
    StateMachine& Machine() const;
    void PlayFrom(Name state, std::optional<float> normalizedTime);

    Yaml states_;
    Yaml any_;
    float speed_ = 1;
    bool keepState_ = false;
    bool unscaled_ = false;
    bool listed_ = false;
    mutable std::unique_ptr<StateMachine> machine_;
};

}  // namespace engine
