#pragma once

#include <map>
#include <optional>

#include "engine/base/Yaml.h"

namespace engine {

/// A trigger, boolean or integer of an Animator.
struct AnimatorParameter {
    int value = 0;
    bool isTrigger = false;
};
/// By the hash of the name.
using AnimatorParameters = std::map<int, AnimatorParameter>;

/// The ways out of a state, in order of preference.
class Transitions {
public:
    Transitions() = default;
    /// From `{condition: State}`, or a state's name for a way that is always open. `node` may be null.
    Transitions(const Yaml* node, const std::vector<std::string>& stateNames);

    /// The index of the first state, other than `except`, whose condition holds. Its triggers are consumed.
    std::optional<size_t> Take(AnimatorParameters& parameters, std::optional<size_t> except = {}) const;

private:
    struct Term {
        int parameter;
        int value;
        bool mustEqual;
    };
    struct Transition {
        std::vector<Term> terms;
        size_t state;
    };

    static std::vector<Term> ReadCondition(const std::string& text, SourceLocation where);

    std::vector<Transition> transitions_;
};

/// The index of the state that `name` names. Throws AssetError when there is none.
size_t FindState(const Yaml& name, const std::vector<std::string>& stateNames);

}  // namespace engine
