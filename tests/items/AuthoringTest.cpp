/*
 * Checks what the written form of items turns into, from the ids of their modules to the effects
 * that one tap has on other parts of the tile. The first test only builds items, without starting
 * a game; the next two play a tile with taps and look at the scene, the bag and the save. The last
 * one loads faulty items and reads the report, in which the components and then the game-wide
 * check collect their problems.
 */
#include "engine/base/AssetChecks.h"
#include "items/ItemsTest.h"
#include "items/authoring/InventoryCatalogue.h"
#include "items/authoring/ItemChecks.h"

namespace game {

using testing::Contains;
using testing::HasSubstr;

TEST_F(ItemsTest, ModuleIdsDoNotShiftWhenModulesAreAdded) {
    // The extra modules go in front of the fixed ones, so back() picks the same three modules
    // whatever is added.
    const auto savedIds = [](const std::string& more) {
        const Modules& all =
            Build("{Item: 29001, active: false, modules: [" + more +
                  "ModuleInteraction: ZOOM, ModuleZoom: {}, ModuleToggle: {condition: SUCCESS}, ModuleTween: {}]}")
                .Require<Item>()
                .allModules;
        return std::vector{all.zoomModules.back()->moduleId, all.toggleModules.back()->moduleId,
                           all.tweenModules.back()->moduleId};
    };
    // An id is the item number times 100 plus a part for the module: 29001 * 100 + 20 gives
    // 2900120.
    EXPECT_THAT(savedIds(""), testing::ElementsAre(2900120, 2900162, 2900130));
    EXPECT_EQ(savedIds("ModuleToggle: {}, ModuleTween: {condition: SUCCESS}, ModuleGeneral: {}, ModuleZoom: {moduleId: "
                       "2900102}, "),
              savedIds(""));
}

TEST_F(ItemsTest, ADrawerThatHoldsSomethingStaysOpenAndLetsTapsThrough) {
    Start(R"(
- use: items/opens
  with: {id: 29001, move: [0, 0, -0.5], holds: Coin}
  model: {box: 1}
  children: [{use: items/pick-up, with: {id: 29002, text: Test.a}, name: Coin, active: false, model: {box: 0.1}}])");
    // The drawer is still shut and takes this tap, as Coin is inactive and lies within its box.
    // After the restart the drawer is out, and the same tap goes through it to Coin.
    TapItem(29002);
    EXPECT_FALSE(Holds(29002));
    Restart();
    TapItem(29002);
    EXPECT_TRUE(Holds(29002));
    CloseViewer();
    Restart();
    EXPECT_FALSE(Named("Coin").IsActive());
    EXPECT_FLOAT_EQ(ItemOf(29001).Object().LocalPosition().z, -0.5f);
}

TEST_F(ItemsTest, WhatFollowsFromAnItemReachesTheRestOfTheTile) {
    Start(R"(
- use: items/says
  with:
    id: 29001
    then: {hide: [Sheet, Dust], close: 29002, tap: item 29003, call: {call: SetActive, on: Lamp, arg: true}}
  model: {box: 1}
- {use: items/close-up, with: {id: 29002}, model: {box: 1}, at: [3, 0, -3]}
- {use: items/view, with: {id: 29003, text: Test.b}, model: {box: 1}, at: [-3, 0, 3]}
- {name: Sheet}
- {name: Dust}
- {name: Lamp, active: false})");
    TapItem(29002);
    // The close-up has to be open first, or the empty list further down would not show that
    // `close: 29002` did anything.
    EXPECT_FALSE(Save().containerIds.empty());
    TapItem(29001);
    EXPECT_FALSE(Named("Sheet").IsActive() || Named("Dust").IsActive());
    EXPECT_TRUE(Named("Lamp").IsActive());
    EXPECT_TRUE(Save().containerIds.empty());
    EXPECT_EQ(Ui().objectViewer->GetCurrent()->refId, 29003);
    EXPECT_FALSE(Holds(29003));
}

TEST_F(ItemsTest, TheChecksFindWhatWouldFailOnlyInPlay) {
    Assets::Define("inventory/test", "[{id: 7, name: Twin, model: {box: 1}}, {id: 8, name: Twin, model: {box: 1}}]");
    Start(R"(
- {Item: 29001, modules: [ModuleInteraction: {condition: SUCCESS}]}
- {Item: 29002, modules: [ModuleInteraction: {}, ModuleToggle: {condition: FAILURE}]}
- {Item: 29003, modules: [ModuleInteraction: INVENTORY]}
- {Item: 29004, modules: [ModuleInteraction: {}, ModuleToggle: {triggerTime: AfterPlay}]}
- {use: items/says, with: {id: 29005, then: {set: item 29004}}}
- {for: {i: 7}, use: items/close-up, with: {id: 2901$i}}
- {use: items/layout, with: {left: [{id: 2901020}]}})");
    AssetReport report;
    // Inactive parts are included, since a fault in them would show only once something turns them
    // on.
    for (const auto& component : Scenes::FindComponents<Component>(Inactive::Include)) component->Validate(report);
    ItemChecks::ValidateGame(report);
    // For example, 29001 has modules for SUCCESS alone and so no DEFAULT state, while 29005 sets
    // 29004 to a SUCCESS state that 29004 does not have.
    for (const char* problem :
         {"item 29001 has no DEFAULT state", "item 29002 in state FAILURE has no interaction module",
          "no inventory icon for 29003", "no viewer model for 29003", "waits for AfterPlay",
          "item 29004 has no SUCCESS state", "7 close-ups", "no container 2901120", "two icons named Twin"}) {
        EXPECT_THAT(report.Problems(), Contains(HasSubstr(problem)));
    }
}

}  // namespace game
