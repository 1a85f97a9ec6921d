/*
 * Checks the rules from three sides: formulas, single conditions and change listeners. A formula
 * is built from text and asked at once, with no scene around it. The listener test drives a static
 * loading flag, which outlives a test, so the fixture's destructor lowers it again.
 */
#include "support/EngineTest.h"
#include "ui/menu/LoadingScreen.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {
namespace {

class RulesTest : public EngineTest {
protected:
    ~RulesTest() override { LoadingScreen::IsLoadingScreenShown = false; }

    static Requirement Formula(const std::string& lines, const std::string& groups = "{}") {
        Requirement requirement;
        requirement.OR = Requirement::ReadFormula(Yaml::Parse(lines), Yaml::Parse(groups));
        return requirement;
    }
};

TEST_F(RulesTest, AFormulaIsAnyLineWithAllItsTerms) {
    // IS_MOBILE holds here and IS_SWITCH does not. So outer unfolds to "not IS_SWITCH" and
    // IS_MOBILE and is true, while adding "not IS_MOBILE" makes its line false.
    const std::pair<const char*, bool> cases[] = {
        {"[]", false},
        {"[[]]", true},
        {"[[IS_MOBILE, IS_SWITCH]]", false},
        {"[[IS_SWITCH], [IS_MOBILE, not IS_SWITCH]]", true},
        {"[[outer]]", true},
        {"[[outer, not IS_MOBILE]]", false},
    };
    for (const auto& [lines, holds] : cases) {
        EXPECT_EQ(Formula(lines, "{outer: [inner, IS_MOBILE], inner: [not IS_SWITCH]}").Check(), holds) << lines;
    }
    EXPECT_THROW(Formula("[[IS_SWICH]]"), AssetError);
    // A group that names itself must end in an error, not unfold forever.
    EXPECT_THROW(Formula("[[loop]]", "{loop: [loop]}"), AssetError);
}

TEST_F(RulesTest, AConditionWithoutItsSubjectIsFalse) {
    for (size_t i = 0; i < kRuleConditionCount; ++i) {
        const RuleCondition condition = RuleConditionAt(i);
        EXPECT_EQ(PossibleInteractionManager::Check(condition), condition == RuleCondition::IS_MOBILE) << i;
    }
}

TEST_F(RulesTest, ListenersHearOfEachChangeOnce) {
    auto& rules = Build("PossibleInteractionManager: {}").Require<PossibleInteractionManager>();
    std::vector<bool> heard;
    rules.IsAllUIHidden.onChange.Add(this, [&](bool value) { heard.push_back(value); });
    // The first false is no change and the second true repeats, so four settings give two calls.
    for (const bool loading : {false, true, true, false}) {
        LoadingScreen::IsLoadingScreenShown = loading;
        Step(2);
    }
    EXPECT_EQ(heard, (std::vector{true, false}));
}

}  // namespace
}  // namespace game
