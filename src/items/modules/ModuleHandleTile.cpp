/*
 * Turns the view to a set orientation and calls back when the turn is over. If no turn is needed
 * or allowed, Trigger goes straight to AfterTurn, so the caller is still answered.
 */
#include "items/modules/ModuleHandleTile.h"

#include "foundation/helpers/Lists.h"
#include "world/InteractionManager.h"
#include "world/data/Coordinate.h"
#include "world/navigation/NavigationManager.h"
#include "world/transitions/TileMover.h"

namespace game {

namespace {

constexpr float kTurnTime = 1.6f;

}  // namespace

REGISTER_COMPONENT(ModuleHandleTile);

void ModuleHandleTile::Describe(Type<ModuleHandleTile>& type) {
    type.Base<Module>()
        .Field("newOrientation", &ModuleHandleTile::newOrientation)
        .Field("orientationsToAct", &ModuleHandleTile::orientationsToAct);
}

void ModuleHandleTile::Trigger(Action onTurned) {
    // A trigger during an awaited turn is dropped along with its callback, so the pending one is
    // not overwritten.
    if (awaitsTurn) return;
    callbackAction = std::move(onTurned);
    const int orientation = NavigationManager::Instance()->WorldOrientation();
    const bool acts = orientationsToAct.empty() || Contains(orientationsToAct, orientation);
    if (IsValid() && acts && newOrientation != orientation) {
        StartTurn();
    } else {
        AfterTurn();
    }
}

void ModuleHandleTile::StartTurn() {
    const auto mover = InteractionManager::Instance()->mover;
    if (callbackAction) {
        awaitsTurn = true;
        mover->PauzeDelegateCompleted();
        // Subscribed before TurnTo, so that the end of the turn cannot be missed.
        mover->rotator->TurnComplete.Add(this, &ModuleHandleTile::AfterTurn);
    }
    // Orientations count quarter turns: 2 asks for two of them.
    mover->TurnTo(newOrientation * kQuarterTurn, /*completeBeforeEnd=*/false, kTurnTime, Ease::InOutQuad);
}

void ModuleHandleTile::AfterTurn() {
    if (std::exchange(awaitsTurn, false)) {
        const auto mover = InteractionManager::Instance()->mover;
        mover->TurnEnd(/*doSilent=*/false);
        // Without this, later turns would call AfterTurn too.
        mover->rotator->TurnComplete.Remove(this, &ModuleHandleTile::AfterTurn);
        mover->ResumeDelegateCompleted();
    }
    // The member is emptied before the call, so the callback may trigger this module again with a
    // new one.
    if (const Action done = std::exchange(callbackAction, {})) done();
}

}  // namespace game
