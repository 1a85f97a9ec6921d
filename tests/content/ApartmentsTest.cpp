#include "ContentTest.h"
#include "content/apartments/OfficeDoors.h"
#include "core/save/CurrentSave.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"

namespace game {
namespace {

using ApartmentsTest = ContentTest;

/// Revovav's door as the back hall has it, leading to the bare tile 902.
constexpr const char* kOfficeDoor = R"(
Tile: {tileId: 901}
children:
  - name: OfficeDoor
    RevovavsOfficeDoorItem: {itemId: 90101}
    model: {box: 1}
    modules:
      - ModuleInteraction: {interactionObject: MONOLOGUE}
      - {use: items/parts/then, with: {call: {call: InteractWithDoor}}}
      - ModuleInteraction: {condition: FAILURE, interactionObject: MONOLOGUE}
      - {use: items/parts/texts, with: {state: FAILURE, text: BackHall.officeLocked}}
      - ModuleCondition: {condition: FAILURE, itemsToChange: self, setToCondition: DEFAULT}
      - ModuleInteraction:
          condition: SUCCESS
          interactionObject: {interactionType: PORTAL, interactionString: Annexe, interactionInt: 1, transitionType: FADEOUTINFAST}
)";

TEST_F(ApartmentsTest, RevovavsDoorSaysItIsLockedUntilTheModelIsWholeAndThenLeadsIn) {
    DefineWorld("Annexe", "entrances: [901, 902]\ngrid: 901 902", {{901, kOfficeDoor}, {902, "Tile: {tileId: 902}"}});
    StartIn("Annexe");
    Use(90101);
    EXPECT_EQ(TileOnShow(), 901);
    EXPECT_EQ(ItemById(90101).State(), Condition::DEFAULT);
    EXPECT_TRUE(Ui().floatingBalloon->IsShowing());
}

}  // namespace
}  // namespace game
