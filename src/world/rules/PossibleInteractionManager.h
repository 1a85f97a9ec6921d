#pragma once

#include <set>

#include "world/rules/Requirement.h"

namespace game {

/// The rule engine: decides what the player may do and which parts of the interface show.
/// Each frame it reads every condition and re-evaluates the requirements that name one that changed.
class PossibleInteractionManager : public Component, public SceneSingleton<PossibleInteractionManager> {
public:
    using Condition = RuleCondition;
    using Requirement = game::Requirement;

    static void Describe(Type<PossibleInteractionManager>& type);
    static bool Check(Condition condition) { return ConditionExtentions::Check(condition); }

    /// Reads the formulas, so that listeners created before this component already get true answers.
    void OnLoaded() override;
    void OnCreate() override;
    void Update() override;

    /// The requirement must live as long as this component.
    void RegisterRequirement(Requirement& requirement, const std::string& name);

    Requirement CanUserDragRotateTile;
    Requirement CanUserDragTransitionTile;
    Requirement CanUserInteractWithItems;
    Requirement IsTurnClickAllowed;
    Requirement IsTurnButtonVisible;
    Requirement IsMoveInDirectionClickAllowed;
    Requirement AreMoveInDirectionButtonsVisible;
    Requirement IsInventoryAvailable;
    Requirement IsZoomDiscoveryAvailable;
    Requirement IsGeneralCloseButtonVisible;
    Requirement IsNavigationMinimapVisible;
    Requirement IsInventoryButtonVisible;
    Requirement IsZoomButtonVisible;
    Requirement IsCinematicFrameVisible;
    Requirement ShouldTextBubblesClose;
    Requirement IsStairsIconVisible;
    Requirement IsMenuButtonVisible;
    Requirement IsAllUIHidden;
    Requirement IsBottomRowUIHidden;
    Requirement IsUI3DCameraEnabled;
    Requirement IsBottomUICameraEnabled;
    Requirement IsWorldCameraEnabled;

    /// The asset that holds the formulas.
    std::string formulas = "rules/interaction";
    std::map<std::string, Requirement*> namedRequirements;
    /// Called after each frame's evaluation.
    Action inspectorFrameUpdate;

private:
    std::array<std::optional<bool>, kRuleConditionCount> cache;
    std::array<std::vector<Requirement*>, kRuleConditionCount> onConditionChange;
    std::set<Requirement*> registeredRequirements;
    /// Reused every frame, so that the update allocates nothing.
    std::vector<Requirement*> requirementsList;
};

}  // namespace game
