/*
 * Loads the formula of each named requirement and keeps the requirements up to date as the game
 * changes. Loading fills the formulas, creation registers them under the conditions they name, and
 * each update compares the conditions with the values cached last frame to find which requirements
 * to check again. That order matters: registration reads the formula, so a requirement registered
 * before it has one is linked to no condition.
 */
#include "world/rules/PossibleInteractionManager.h"

#include "engine/base/Assets.h"
#include "engine/base/Strings.h"

namespace game {
namespace {

using Rules = PossibleInteractionManager;

// Pairs a formula's key in the asset with the member it fills. Both loading and registration walk
// this table, so a new member without a row here gets neither a formula nor updates.
constexpr std::pair<const char*, Requirement Rules::*> kNamedRequirements[] = {
    {"CanUserDragRotateTile", &Rules::CanUserDragRotateTile},
    {"CanUserDragTransitionTile", &Rules::CanUserDragTransitionTile},
    {"CanUserInteractWithItems", &Rules::CanUserInteractWithItems},
    {"IsTurnClickAllowed", &Rules::IsTurnClickAllowed},
    {"IsTurnButtonVisible", &Rules::IsTurnButtonVisible},
    {"IsMoveInDirectionClickAllowed", &Rules::IsMoveInDirectionClickAllowed},
    {"AreMoveInDirectionButtonsVisible", &Rules::AreMoveInDirectionButtonsVisible},
    {"IsInventoryAvailable", &Rules::IsInventoryAvailable},
    {"IsZoomDiscoveryAvailable", &Rules::IsZoomDiscoveryAvailable},
    {"IsGeneralCloseButtonVisible", &Rules::IsGeneralCloseButtonVisible},
    {"IsNavigationMinimapVisible", &Rules::IsNavigationMinimapVisible},
    {"IsInventoryButtonVisible", &Rules::IsInventoryButtonVisible},
    {"IsZoomButtonVisible", &Rules::IsZoomButtonVisible},
    {"IsCinematicFrameVisible", &Rules::IsCinematicFrameVisible},
    {"ShouldTextBubblesClose", &Rules::ShouldTextBubblesClose},
    {"IsStairsIconVisible", &Rules::IsStairsIconVisible},
    {"IsMenuButtonVisible", &Rules::IsMenuButtonVisible},
    {"IsAllUIHidden", &Rules::IsAllUIHidden},
    {"IsBottomRowUIHidden", &Rules::IsBottomRowUIHidden},
    {"IsUI3DCameraEnabled", &Rules::IsUI3DCameraEnabled},
    {"IsBottomUICameraEnabled", &Rules::IsBottomUICameraEnabled},
    {"IsWorldCameraEnabled", &Rules::IsWorldCameraEnabled},
};

}  // namespace

REGISTER_COMPONENT(PossibleInteractionManager);

void PossibleInteractionManager::Describe(Type<PossibleInteractionManager>& type) {
    type.Base<Component>().Field("formulas", &Rules::formulas);
}

void PossibleInteractionManager::OnLoaded() {
    Yaml document = Assets::LoadRaw(formulas, Source());
    document.AllowKeys({"groups", "requirements"});
    const Yaml groups = document.Take("groups");
    Yaml unread = document["requirements"];
    for (const auto& [name, member] : kNamedRequirements) {
        (this->*member).OR = Requirement::ReadFormula(unread[name], groups);
        // Names that have been read are removed, so whatever is left after the loop is a key that
        // no member answers to, such as a misspelt one.
        unread.Take(name);
    }
    for (const auto& [name, formula] : unread.Entries()) formula.Fail("unknown requirement '" + name + "'");
}

void PossibleInteractionManager::OnCreate() {
    ClaimInstance();
    for (const auto& [name, member] : kNamedRequirements) RegisterRequirement(this->*member, name);
}

void PossibleInteractionManager::Update() {
    requirementsList.clear();
    for (size_t i = 0; i < kRuleConditionCount; ++i) {
        const bool value = Check(RuleConditionAt(i));
        // The cache starts out empty, and an empty entry equals neither true nor false, so the
        // first update treats every condition as changed.
        if (cache[i] == value) continue;
        cache[i] = value;
        // A requirement that names two changed conditions is listed twice. Its second check tells
        // the listeners nothing unless the value has changed again in between.
        requirementsList.insert(requirementsList.end(), onConditionChange[i].begin(), onConditionChange[i].end());
    }
    // One failing listener must not keep the other requirements from hearing of this frame's changes.
    for (Requirement* requirement : requirementsList) Guarded(this, [requirement] { requirement->Check(); });
    if (inspectorFrameUpdate) inspectorFrameUpdate();
}

void PossibleInteractionManager::RegisterRequirement(Requirement& requirement, const std::string& name) {
    // Registering the same requirement again does nothing, so it is not linked twice. An empty
    // name is allowed and only leaves the requirement out of the lookup by name.
    if (!registeredRequirements.insert(&requirement).second) return;
    if (!name.empty() && !namedRequirements.emplace(name, &requirement).second) {
        throw std::logic_error("A second requirement is named " + name);
    }
    requirement.Check();

    // A set, because a formula may name one condition in several queries and must be linked to it
    // once. Conditions added to the formula later are not linked.
    std::set<Condition> conditionsCachedSet;
    for (const Query& query : requirement.OR) {
        for (const ConditionComparer& comparer : query.AND) conditionsCachedSet.insert(comparer.condition);
    }
    for (const Condition condition : conditionsCachedSet) onConditionChange[IndexOf(condition)].push_back(&requirement);
}

}  // namespace game
