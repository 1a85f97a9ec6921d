/*
 * Tests the apartment building: two kinds of locked door in small worlds of their own, then the
 * lift, the office and sign models, the street door and the attic, mostly in the game's own
 * worlds, which StartIn opens by name. Those tests rely on ids in that content, such as 525 for
 * the lift and 520, 510 and 540 for the landings of floors 0, 1 and 2. Progress is often set as a
 * save flag, followed by a visit or a Restart that lets the scene take it up. Where a scene holds
 * the player, the tests also check that cutsceneIsPlaying is cleared in the end.
 */
#include "ContentTest.h"
#include "content/apartments/Attic.h"
#include "content/apartments/Elevator.h"
#include "content/apartments/MaquetteTile.h"
#include "content/apartments/OfficeDoors.h"
#include "content/apartments/OfficeMaquette.h"
#include "content/apartments/OutsideApartmentsTile.h"
#include "core/UtilityManager.h"
#include "core/save/CurrentSave.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/inventory/Inventory.h"
#include "world/WorldScaler.h"
#include "world/data/TileData.h"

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

// InteractWithDoor chooses the outcome. While the flag is unset the door goes to FAILURE, says its
// text and is put back to DEFAULT by its ModuleCondition; once it is set, SUCCESS leads through
// the portal.
TEST_F(ApartmentsTest, RevovavsDoorSaysItIsLockedUntilTheModelIsWholeAndThenLeadsIn) {
    // The world must be called Annexe, as the door's portal names it. Its interactionInt 1 counts
    // entrances from 0 and so means 902.
    DefineWorld("Annexe", "entrances: [901, 902]\ngrid: 901 902", {{901, kOfficeDoor}, {902, "Tile: {tileId: 902}"}});
    StartIn("Annexe");
    Use(90101);
    EXPECT_EQ(TileOnShow(), 901);
    // Back at DEFAULT, the door can be tried again as often as the player likes.
    EXPECT_EQ(ItemById(90101).State(), Condition::DEFAULT);
    EXPECT_TRUE(Ui().floatingBalloon->IsShowing());

    ApartmentsSave().UnlockedOfficeRevovav = true;
    Use(90101);
    Settle();
    EXPECT_EQ(TileOnShow(), 902);
}

TEST_F(ApartmentsTest, ALockedDoorOpensForGoodWhenItsOtherSideIsUsedAndOffersItsArrowOnlyWhileLocked) {
    Start(R"(
Tile: {tileId: 901}
children:
  - name: Door
    LockedDoorItem: {itemId: 90101, DoorZoom: item 90102}
    model: {box: 1}
    modules:
      - ModuleInteraction: {condition: [DEFAULT, FOLLOWUP], interactionObject: MONOLOGUE}
  - use: items/close-up
    with: {id: 90102}
    modules: [{ModuleInteraction: {condition: FOLLOWUP, interactionObject: MONOLOGUE}}]
    model: {box: 0.5}
)");
    auto& door = *ItemById(90101).Object().Get<LockedDoorItem>();
    EXPECT_FALSE(door.IsArrowVisible());
    // The arrow appears after the door has been tried for the first time, not before.
    Use(90101);
    EXPECT_TRUE(door.IsArrowVisible());

    // Plays the use of the other side: the door and its DoorZoom item must both move to FOLLOWUP.
    door.TriggeredFromTwinItem(&ItemById(90102));
    EXPECT_EQ(door.State(), Condition::FOLLOWUP);
    EXPECT_EQ(ItemById(90102).State(), Condition::FOLLOWUP);
    // The state is put back by hand so that a second change to FOLLOWUP would show. Unlock on a
    // door that is already open has to leave it alone.
    door.SetState(Condition::DEFAULT);
    door.Unlock();
    EXPECT_EQ(door.State(), Condition::DEFAULT);

    // The door stands at DEFAULT again, so it is the save flag that hides the arrow here, not the
    // state.
    ApartmentsSave().UnlockedOfficeRevovav = true;
    EXPECT_FALSE(door.IsArrowVisible());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The real building, started in the lift, on the tile of the sign model, or at any other place.
class BuildingTest : public ContentTest {
protected:
    // The item must be loaded and carry the component, since the result is dereferenced without a
    // test.
    static ElevatorButtonItem& Button(int id) { return *ItemById(id).Object().Get<ElevatorButtonItem>(); }
    static SaveDataApartments& Flags() { return ApartmentsSave(); }
    static SceneObject& OnShow() { return UtilityManager::Instance()->GetCurrentTile()->Object(); }
};

TEST_F(BuildingTest, ARideSavesTheFloorAtOnceAndEndsOnThatFloorsLandingWithItsDoorsOpen) {
    StartIn("App-elevator");
    Mover().SetOrientationInstant(1);
    Button(52504).ChangeFloor(2);
    // The floor is in the save before the ride is over, so a game saved on the way already has the
    // new floor.
    EXPECT_EQ(Flags().CurrentFloorId, 2);
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    StepSeconds(6);
    Settle();
    EXPECT_EQ(TileOnShow(), 540);
    EXPECT_EQ(Orientation(), 3);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
}

TEST_F(BuildingTest, TheFloorItStandsAtAndAFloorThatDoesNotExistLeaveThePlayerFreeInTheLift) {
    StartIn("App-elevator");
    // Floor 0 is where the lift stands, while 7 and -1 do not exist. In each case the saved floor
    // stays 0 and the player must not be left in a cutscene.
    for (const int floor : {0, 7, -1}) {
        Button(52502).ChangeFloor(floor);
        StepSeconds(3);
        EXPECT_EQ(TileOnShow(), 525) << floor;
        EXPECT_EQ(Flags().CurrentFloorId, 0) << floor;
        EXPECT_FALSE(Ui().cutsceneIsPlaying) << floor;
    }
    // Read once after the loop, as the errors gathered on the way are enough to find the message.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Unknown floor id given."));
}

TEST_F(BuildingTest, WalkingOutOfTheLiftLeadsToTheFloorItStandsAt) {
    StartIn("App-elevator");
    auto& exit = *ItemById(52501).Object().Get<ElevatorDoorItem>();
    const std::pair<int, int> floors[] = {{0, 520}, {1, 510}, {2, 540}};
    for (const auto& [floor, landing] : floors) {
        // The exit works out its destination from the saved floor when asked, so the test needs no
        // ride between the floors.
        Flags().CurrentFloorId = floor;
        EXPECT_EQ(exit.GetDestination()->coordinateObject->tileId, landing) << floor;
    }
    // The first number past the known floors gives no destination at all, instead of some default
    // landing.
    Flags().CurrentFloorId = 3;
    EXPECT_EQ(exit.GetDestination(), nullptr);
}

TEST_F(BuildingTest, TheOfficeModelStaysBrokenAndItsSocketCannotBeTakenTwice) {
    StartIn("App-building-entrance", kLandscape, Coordinate{0, 0});
    EXPECT_EQ(TileOnShow(), 530);
    Flags().HasTakenElevatorSocket = true;
    // The flag is set behind the tile's back; the restart makes the tile build itself from the
    // save, with the ruin in place of the whole model.
    Restart();
    EXPECT_EQ(TileOnShow(), 530);
    EXPECT_FALSE(OnShow().FindBelow("Dam")->IsActive());
    EXPECT_TRUE(OnShow().FindBelow("Ruin")->IsActive());
    EXPECT_EQ(ItemById(53003).State(), Condition::SUCCESS);

    // The viewer's socket reads the flag when it is shown, so a click after a reload takes nothing.
    SceneObject& viewed = Build("ElevatorSocketLayout: {SocketId: 53002}");
    viewed.Get<ElevatorSocketLayout>()->HandleClick();
    EXPECT_FALSE(Ui().inventory->IsInInventory(53002));
}

TEST_F(BuildingTest, TheSignModelGlidesAsideAfterArrivingAndItsWayOnEndsTheAct) {
    StartIn("App-attic-stairs0", kLandscape, Coordinate{1, 0});
    // Set before the arrival at 539, because the glide begins on arriving with the sign's code
    // solved.
    Flags().SolvedSignCode = true;
    Mover().SetOrientationInstant(2);
    Go(539);
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    // Both are fetched while 539 is on show. Later the way on leads to another tile, and OnShow()
    // would search that one.
    const Ref<Item> wayOn = &ItemById(53902);
    const Ref<SceneObject> model = OnShow().FindBelow("SignModel");
    // Stops just after the glide, when the model is gone and the way on is active, but before the
    // player has been led away.
    StepSeconds(MaquetteTile::kGlideTime + 0.9f);
    EXPECT_EQ(Orientation(), 0);
    EXPECT_TRUE(wayOn->Object().IsActive());
    EXPECT_FALSE(model->IsActive());
    StepSeconds(10);
    EXPECT_EQ(TileOnShow(), 701) << "the hospital's entrance";
}

// Uses a world of its own whose portal leads to the plain tile 902. Nothing there would end a
// cutscene, so the model's tile has to release the player itself.
TEST_F(BuildingTest, TheSignModelsTileLetsGoOfThePlayerBeforeItsWayOnLeads) {
    DefineWorld("Gable", "entrances: [901, 902]\ngrid: 901 902",
                {{901, R"(
MaquetteTile: {tileId: 901, MaquetteManipulator: Model, HospitalPortalItem: item 90101}
children:
  - {name: Model, at: [0, 0, 1], model: {box: 1}}
  - {use: items/door, with: {id: 90101, to: Gable, entrance: 1, sound: ~}, model: {box: 1}}
)"},
                 {902, "Tile: {tileId: 902}"}});
    // The start is on 902, the second place of the grid, so that Go(901) is a real arrival.
    StartIn("Gable", kLandscape, Coordinate{1, 0});
    Flags().SolvedSignCode = true;
    Mover().SetOrientationInstant(1);
    Go(901);
    StepSeconds(MaquetteTile::kGlideTime + 2);
    Settle();
    EXPECT_EQ(TileOnShow(), 902);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
}

TEST_F(BuildingTest, TheStreetDoorPlaysItsLightOnceAndThenGoesStraightIn) {
    StartIn("App-street");
    Flags().CompletedOutsideAnimation = true;
    Restart();
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    StepSeconds(1);
    // The scene waits for the monologue to be hidden; the zoom towards the door comes after it.
    Ui().TileMonologue()->Hide();
    StepSeconds(OutsideApartmentsTile::kZoomTime + 1);
    Settle();
    EXPECT_EQ(TileOnShow(), 520);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
    const CameraZoomSettings zoom = UtilityManager::Instance()->worldScaler->GetZoom();
    EXPECT_FLOAT_EQ(zoom.zoom, 1);
    // Both lengths are zero or more, so a sum close to zero means that neither offset is left over
    // from the zoom.
    EXPECT_NEAR(glm::length(zoom.positionOffset) + glm::length(zoom.screenOffset), 0, 0.01f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using AtticTest = ContentTest;

TEST_F(AtticTest, TheRoomTurnsToItsLoftDoorOnTheFirstVisitAndHoldsThePlayerUntilWrenHasSpoken) {
    StartIn("App-attic-stairs0", kLandscape, Coordinate{1, 1});
    // The player arrives facing 1 and must be turned to 3. The second visit starts from 1 again
    // and has to stay there, which shows that the turn happens once.
    Mover().SetOrientationInstant(1);
    Go(541);
    StepSeconds(4);
    EXPECT_EQ(Orientation(), 3);
    EXPECT_EQ(ItemById(54101).State(), Condition::SUCCESS);
    // The turn is long over, but the player stays held until the monologue is hidden.
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    Ui().TileMonologue()->Hide();
    StepSeconds(1);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);

    Go(540);
    Mover().SetOrientationInstant(1);
    Go(541);
    StepSeconds(4);
    EXPECT_EQ(Orientation(), 1);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
}

TEST_F(AtticTest, TheCluesAreRecordedWhereTheyAreFound) {
    StartIn("App-attic-stairs0", kLandscape, Coordinate{1, 0});
    auto& painting = *ItemById(54102).Object().Get<AtticTearablePaintingItem>();
    auto& cable = *ItemById(54103).Object().Get<AtticCableOnBedItem>();
    painting.FlagAsTorn();
    cable.FlagAsSeen();
    EXPECT_TRUE(ApartmentsSave().HasTornPainting);
    EXPECT_TRUE(ApartmentsSave().HasSeenCableOnBed);
    // The painting and the cable must each set their own flag and leave the door handle's alone.
    EXPECT_FALSE(ApartmentsSave().HasOpenedDoorKnob);

    // The handle in the viewer turns once, and shows itself turned when it is shown again.
    SceneObject& handle =
        Build("GenericTween: {turn: [0, 0, -80], defaultTime: 0.1}\nAtticDoorhandleLayout: {Tween: self}");
    handle.Get<AtticDoorhandleLayout>()->HandleClick();
    // The handle's tween lasts 0.1 seconds, so half a second is ample.
    StepSeconds(0.5f);
    EXPECT_TRUE(ApartmentsSave().HasOpenedDoorKnob);
    SceneObject& again =
        Build("GenericTween: {turn: [0, 0, -80], defaultTime: 0.1}\nAtticDoorhandleLayout: {Tween: self}");
    // The new handle has not been clicked; it takes this from the save as it is built.
    EXPECT_TRUE(again.Get<AtticDoorhandleLayout>()->didClick);
    Step();
    // std::remainder brings the angle into the range from -180 to 180, so a handle whose z reads
    // 280 counts as -80.
    EXPECT_NEAR(std::remainder(again.LocalEuler().z, 360.0f), -80, 0.5f) << "the boxes behind it can be read again";
}

}  // namespace
}  // namespace game
