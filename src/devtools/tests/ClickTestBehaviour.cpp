/*
 * Goes through tileIds in order: it empties the inventory, visits the tile and clicks the eligible
 * items there, writing tile and item names to the log. ClickTest awaits ClickAll, so a puzzle
 * opened by a click is dealt with before the next item or tile.
 */
#include "devtools/tests/ClickTestBehaviour.h"

#include "devtools/tests/MinigameTest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "items/Item.h"
#include "items/inventory/Inventory.h"
#include "items/modules/ModuleInteraction.h"
#include "items/variants/HiddenPortalItem.h"
#include "minigames/Minigames.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(ClickTestBehaviour);

void ClickTestBehaviour::Describe(Type<ClickTestBehaviour>& type) {
    type.Base<TilesTestBehaviour>();
}

void ClickTestBehaviour::ActivateTest() {
    TilesTestBehaviour::ActivateTest();
    StartRoutine(ClickTest());
}

Routine ClickTestBehaviour::ClickTest() {
    while (index < std::ssize(tileIds)) {
        const int at = index++;
        const double periodEnds = Time::Now() + secondsPerTiles;
        // An id of -1 is not visited, but its period is still waited out.
        if (tileIds[at] != -1) {
            UIManager::Instance()->inventory->Clear();
            co_await Visit(at);
            log += "\n" + tileNames[at] + "\n";
            co_await WaitSeconds(secondsPerTiles / 10);
            co_await ClickAll();
        }
        // The period includes the visit and the clicks. With 5 seconds per tile and 3 used, 2 are
        // waited; after an overrun the next tile follows at once.
        if (const double rest = periodEnds - Time::Now(); rest > 0) co_await WaitSeconds(static_cast<float>(rest));
    }
    log += "The test didn't find any errors";
    Finish();
}

bool ClickTestBehaviour::IsClickable(Item& item) {
    const Ref<ModuleInteraction> interaction = item.Interaction();
    return interaction && interaction->interactionObject.interactionType != InteractionType::PORTAL &&
           !dynamic_cast<HiddenPortalItem*>(&item);
}

Routine ClickTestBehaviour::ClickAll() {
    for (const Ref<Item> item : Scenes::FindComponents<Item>()) {
        // An earlier tap may have taken it away.
        if (!item || !item->Object().IsActive() || !IsClickable(*item)) continue;
        // Logged before the click, so that an item whose click goes wrong is already named.
        log += item->Object().Name() + "\n";
        ClickItem(item, /*fromTile=*/false);
        HideUI();
        if (Minigames::Opened()) co_await CloseOpenPuzzle(kPuzzlePatience);
    }
}

}  // namespace game
