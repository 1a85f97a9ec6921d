/*
 * Answers whether layout actions are blocked, which either of two InteractionManager flags is
 * enough to cause.
 */
#include "items/balloons/BalloonTypes.h"

#include "world/InteractionManager.h"

namespace game {

bool AreLayoutActionsPrevented() {
    const Ref<InteractionManager> interaction = InteractionManager::Instance();
    return interaction->PreventAllActions || interaction->preventTileAndLayoutActions;
}

}  // namespace game
