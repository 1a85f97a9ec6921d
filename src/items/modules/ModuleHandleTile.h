#pragma once

#include "items/modules/Modules.h"

namespace game {

/// Turns the view as the item's play, in a state that has neither tweens nor animations.
class ModuleHandleTile : public Module {
public:
    static constexpr ModuleKind kKind = ModuleKind::HandleTile;
    static void Describe(Type<ModuleHandleTile>& type);

    void Trigger() override { Trigger(nullptr); }
    void Trigger(Action onTurned);
    void StartTurn();
    void AfterTurn();

    int newOrientation = 0;
    /// Empty means all.
    std::vector<int> orientationsToAct;

private:
    Action callbackAction;
    bool awaitsTurn = false;
};

}  // namespace game
