/*
 * Turns written formulas into queries and evaluates them. Each line of a formula becomes one query
 * whose terms must all hold, and one holding line is enough for the requirement. Groups are
 * expanded while reading, so evaluation sees only plain conditions.
 */
#include "world/rules/Requirement.h"

#include "engine/base/Strings.h"

namespace game {
namespace {

constexpr std::string_view kNot = "not ";

RuleCondition ConditionNamed(const std::string& name, const Yaml& where) {
    // Its value lies below those that reflection finds by name.
    if (name == "IS_MOBILE") return RuleCondition::IS_MOBILE;
    // Collected only to list the known names in the error when nothing matches.
    std::vector<std::string> names;
    for (const Enumerator& known : Enumerators<RuleCondition>()) {
        if (known.name == name) return static_cast<RuleCondition>(known.value);
        names.push_back(known.name);
    }
    where.Fail(UnknownName("condition", name, names));
}

void AddTerms(Query& query, const Yaml& terms, const Yaml& groups, size_t depth) {
    // A chain without repeats can be no deeper than the number of groups. With two groups, depth 2
    // is still valid and depth 3 means that one has come round again.
    if (depth > groups.Entries().size()) terms.Fail("a group contains itself");
    for (const Yaml& term : terms.Items()) {
        const std::string& text = term.AsString();
        // The whole text is looked up first, so a group wins over a condition of the same name. A
        // group cannot be negated by the prefix: what follows "not " is looked up as a condition.
        if (const Yaml* group = groups.Find(text)) {
            AddTerms(query, *group, groups, depth + 1);
            continue;
        }
        const bool negated = text.starts_with(kNot);
        query.AND.push_back({ConditionNamed(text.substr(negated ? kNot.size() : 0), term), !negated});
    }
}

bool Holds(const Query& query) {
    // A query without terms holds, while a requirement without queries does not.
    return std::ranges::all_of(query.AND, [](const ConditionComparer& comparer) {
        return ConditionExtentions::Check(comparer.condition) == comparer.requiredState;
    });
}

}  // namespace

std::vector<Query> Requirement::ReadFormula(const Yaml& lines, const Yaml& groups) {
    std::vector<Query> queries;
    for (const Yaml& line : lines.Items()) AddTerms(queries.emplace_back(), line, groups, 0);
    return queries;
}

bool Requirement::Check() {
    const bool value = std::ranges::any_of(OR, Holds);
    if (value != lastValue) {
        // Stored before the listeners are told, so one that calls Check again does not set off the
        // same notice.
        lastValue = value;
        onChange.Raise(value);
    }
    return value;
}

}  // namespace game
