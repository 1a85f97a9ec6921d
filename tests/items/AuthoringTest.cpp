#include "engine/base/AssetChecks.h"
#include "items/ItemsTest.h"
#include "items/authoring/InventoryCatalogue.h"
#include "items/authoring/ItemChecks.h"

namespace game {

using testing::Contains;
using testing::HasSubstr;

TEST_F(ItemsTest, ModuleIdsDoNotShiftWhenModulesAreAdded) {
    const auto savedIds = [](const std::string& more) {
        const Modules& all =
            Build("{Item: 29001, active: false, modules: [" + more +
                  "ModuleInteraction: ZOOM, ModuleZoom: {}, ModuleToggle: {condition: SUCCESS}, ModuleTween: {}]}")
                .Require<Item>()
                .allModules;
        return std::vector{all.zoomModules.back()->moduleId, all.toggleModules.back()->moduleId,
                           all.tweenModules.back()->moduleId};
    };
    EXPECT_THAT(savedIds(""), testing::ElementsAre(2900120, 2900162, 2900130));
    EXPECT_EQ(savedIds("ModuleToggle: {}, ModuleTween: {condition: SUCCESS}, ModuleGeneral: {}, ModuleZoom: {moduleId: "
                       "2900102}, "),
              savedIds(""));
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
    for (const auto& component : Scenes::FindComponents<Component>(Inactive::Include)) component->Validate(report);
    ItemChecks::ValidateGame(report);
    for (const char* problem :
         {"item 29001 has no DEFAULT state", "item 29002 in state FAILURE has no interaction module",
          "no inventory icon for 29003", "no viewer model for 29003", "waits for AfterPlay",
          "item 29004 has no SUCCESS state", "7 close-ups", "no container 2901120", "two icons named Twin"}) {
        EXPECT_THAT(report.Problems(), Contains(HasSubstr(problem)));
    }
}

}  // namespace game
