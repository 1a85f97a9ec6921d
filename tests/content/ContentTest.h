/*
 * Shared ground for tests of placed content: it builds a small world from tile text, moves the
 * player between its tiles and reads back what came of it. Start has to run first, since Go and
 * the item lookups work on the world it entered.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "items/Item.h"
#include "support/GameSceneTest.h"
#include "ui/UIManager.h"
#include "world/WorldsManager.h"

namespace game {

/// A tile under test, 901, with a bare one beside it.
class ContentTest : public GameSceneTest {
protected:
    /// The player starts on the first tile of the grid.
    static void Start(const std::string& tile, const std::string& grid = "901 902", IVec2 screen = kLandscape) {
        DefineWorld("Annexe", "entrances: [901]\ngrid: " + grid, {{901, tile}, {902, "Tile: {tileId: 902}"}});
        StartIn("Annexe", screen);
    }

    static void Go(int tileId) {
        Spawner().StartTransition(
            {DataManager::Instance()->GetTileDataFromId(tileId), TransitionType::FADEOUTINFAST, 0});
        Settle();
    }

    // Dereferences the lookup as it comes, so the id must belong to an item of the started world.
    static Item& ItemById(int id) { return *WorldsManager::Instance()->GetItemById(id); }
    static void Use(int id) {
        InteractionManager::Instance()->Interact(&ItemById(id));
        StepSeconds(1);
    }

    template <class T>
    static T& The() {
        return *Ref<T>(Scenes::FindComponent<T>());
    }
    static UIManager& Ui() { return *UIManager::Instance(); }
    static std::vector<std::string> Looping() { return AudioManager::Instance()->LoopingPaths(); }
};

}  // namespace game
