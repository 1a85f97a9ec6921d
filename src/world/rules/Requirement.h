#pragma once

#include "foundation/Prelude.h"
#include "world/rules/RuleCondition.h"

namespace game {

/// Holds while the condition has the required value.
struct ConditionComparer {
    RuleCondition condition;
    bool requiredState;
};

/// Holds while all of its comparers do.
struct Query {
    std::vector<ConditionComparer> AND;
};

/// A yes or no about the game that holds while any of its queries does, and tells its listeners when that changes.
class Requirement {
public:
    /// Reads a formula as assets/rules/interaction.yaml writes them.
    static std::vector<Query> ReadFormula(const Yaml& lines, const Yaml& groups);

    /// The value now. Listeners hear of it first when it has changed.
    bool Check();

    /// Listens from now on, and applies the present value.
    template <class T, class C>
    void Follow(T* listener, void (C::*apply)(bool)) {
        onChange.Add(listener, apply);
        (listener->*apply)(Check());
    }

    std::vector<Query> OR;
    bool lastValue = false;
    Event<bool> onChange;
};

}  // namespace game
