/*
 * Parses the conditions under which a state is left and picks the first that holds. Parameters are
 * known by hash alone, and states by their index in the list of names, which must match the
 * machine's order. Conditions are checked when read, while parameters need no declaration.
 */
#include "engine/animation/Transitions.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"

namespace engine {

size_t FindState(const Yaml& name, const std::vector<std::string>& stateNames) {
    const auto found = std::ranges::find(stateNames, name.AsString());
    if (found == stateNames.end()) name.Fail(UnknownName("state", name.AsString(), stateNames));
    return found - stateNames.begin();
}

Transitions::Transitions(const Yaml* node, const std::vector<std::string>& stateNames) {
    if (!node) return;
    if (node->IsScalar()) {
        // No terms at all means that the condition always holds.
        transitions_.push_back({{}, FindState(*node, stateNames)});
        return;
    }
    for (const auto& [condition, state] : node->Entries()) {
        transitions_.push_back({ReadCondition(condition, state.Where()), FindState(state, stateNames)});
    }
}

std::vector<Transitions::Term> Transitions::ReadCondition(const std::string& text, SourceLocation where) {
    // Starts with one clause, so an empty condition, or an "and" with nothing beside it, leaves an
    // empty clause that fails below.
    std::vector<std::vector<std::string>> clauses(1);
    for (const std::string& word : Split(text, ' ')) {
        if (word == "and") {
            clauses.emplace_back();
        } else if (!word.empty()) {
            clauses.back().push_back(word);
        }
    }
    std::vector<Term> terms;
    for (const std::vector<std::string>& words : clauses) {
        // A bare name holds for any value but 0. Text such as "floor=2", without blanks, is
        // refused rather than taken for a name.
        if (words.size() == 1 && words[0].find_first_of("=!") == std::string::npos) {
            terms.push_back({Animator::Hash(words[0]), 0, /*mustEqual=*/false});
        } else if (words.size() == 2 && words[0] == "not") {
            terms.push_back({Animator::Hash(words[1]), 0, /*mustEqual=*/true});
        } else if (words.size() == 3 && words[1] == "=" && ParseInt(words[2])) {
            terms.push_back({Animator::Hash(words[0]), *ParseInt(words[2]), /*mustEqual=*/true});
        } else {
            where.Fail("'" + text + "' is not a condition such as 'open', 'not open' or 'press and floor = 2'");
        }
    }
    return terms;
}

std::optional<size_t> Transitions::Take(AnimatorParameters& parameters, std::optional<size_t> except) const {
    const auto holds = [&](const Term& term) {
        // A parameter that was never set is created here as 0. For the term "open" with value 1,
        // the comparison with 0 is false and mustEqual is false, so it holds.
        return (parameters[term.parameter].value == term.value) == term.mustEqual;
    };
    for (const auto& [terms, state] : transitions_) {
        // An unset `except` equals no index, so nothing is left out and a state may lead to
        // itself.
        if (state == except || !std::ranges::all_of(terms, holds)) continue;
        for (const Term& term : terms) {
            // Only the transition taken uses up its triggers; those of rejected ones stay set.
            // Booleans and integers keep their values.
            if (AnimatorParameter& parameter = parameters[term.parameter]; parameter.isTrigger) parameter.value = 0;
        }
        return state;
    }
    return std::nullopt;
}

}  // namespace engine
