/*
 * Checks the patient wing: its saved table of rooms, the numbers and furnishings of its hallways,
 * the slide taken from room 510 and the ride in the lift. The save is the state they share. Floor,
 * coordinate and last room are written to it directly, and a Go or a Restart then makes the tiles
 * read them. The room table is reached through PatientWingRooms::Rooms, which makes one when the
 * save has none that is valid.
 */
#include <gmock/gmock.h>

#include "ContentTest.h"
#include "content/hospital/PatientWingDoorHelper.h"
#include "content/hospital/PatientWingDoorInItem.h"
#include "content/hospital/PatientWingRooms.h"
#include "core/save/CurrentSave.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/Lists.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/PortraitZoomMenu.h"

namespace game {
namespace {

using PatientWingTest = ContentTest;
using Kind = PatientWingRoomType;

/// Two stretches of hallway, at coordinates 4 and 5, each with numbered doors and four furnishings.
std::string WingHallway(int id, int coordinate) {
    // In this format string doubled braces come out as single ones, and only {0} and {1} are
    // filled in. With id 901 the text {0}01 becomes 90101, the door's item id, which the tests
    // rebuild as tile * 100 + 1.
    return fmt::format(R"(
PatientWingHallwayTile: {{tileId: {0}, TileCoordinate: {1}, DoorTextLeft: Left, DoorTextRight: Right,
                         LayoutAssets: [Plain, Benches, Trolleys, Plants]}}
children:
  - {{name: Plain}}
  - {{name: Benches}}
  - {{name: Trolleys}}
  - {{name: Plants}}
  - Canvas: {{mode: World}}
    children: [{{name: Left, rect: 100, Text: {{}}}}, {{name: Right, rect: 100, Text: {{}}}}]
  - use: items/says
    with: {{id: {0}01, class: PatientWingDoorInItem}}
    PatientWingDoorInItem: {{HallwayTile: ":PatientWingHallwayTile"}}
    model: {{box: 1}}
)",
                       id, coordinate);
}

const PatientWingRooms::Table& WingRooms() {
    return PatientWingRooms::Rooms();
}

TEST_F(PatientWingTest, ASaveMakesItsTableOnceAndReadsItBackAfterARestart) {
    Start("Tile: {tileId: 901}");
    EXPECT_TRUE(Save().hospital.patientRoomNumbers.empty());
    // A copy, not a reference, so that the values made first are still at hand to compare with
    // those read after the restart.
    const PatientWingRooms::Table made = WingRooms();
    // Six floors, 0 to 5, of ten rooms each. A number is the floor times 100 plus the room, so
    // they run from 1 to 10, then 101 to 110, and so on up to 510.
    ASSERT_EQ(made.size(), 60u);
    EXPECT_EQ(Save().hospital.patientRoomNumbers.size(), 60u);
    for (const auto& [number, room] : made) {
        // The order matters: 510 is settled first, then the two ladder lists, and what remains is
        // RANDOM.
        const Kind expected = number == 510                                               ? Kind::MOTHER
                              : game::Contains(PatientWingRooms::LadderUpRooms, number)   ? Kind::LADDERUP
                              : game::Contains(PatientWingRooms::LadderDownRooms, number) ? Kind::LADDERDOWN
                                                                                          : Kind::RANDOM;
        EXPECT_TRUE(PatientWingRooms::IsRoomNumber(number)) << number;
        EXPECT_EQ(room.RoomType, expected) << number;
        // Even rooms are mirrored, with 510 as the one exception: 206 is flipped, 205 and 510 are
        // not.
        EXPECT_EQ(room.FlipX, number % 2 == 0 && number != 510) << number;
        // Only RANDOM rooms may carry a variant other than 0, and it has to stay below 5.
        EXPECT_TRUE(room.Randomizer == 0 || (expected == Kind::RANDOM && room.Randomizer < 5)) << number;
        EXPECT_FALSE(room.Visited);
    }
    std::set<int> variants;
    for (const auto& [number, room] : made) variants.insert(room.Randomizer);
    EXPECT_GT(variants.size(), 1u) << "the rooms are furnished by chance";

    // One visit is marked before the restart, so the checks below show that it was saved, that its
    // neighbour 206 was not marked with it, and that a number outside the table answers false.
    PatientWingDoorHelper::MarkAsEntered(205);
    Restart();
    for (const auto& [number, room] : WingRooms()) EXPECT_EQ(room.Randomizer, made.at(number).Randomizer) << number;
    EXPECT_TRUE(PatientWingDoorHelper::HasAlreadyEntered(205));
    EXPECT_FALSE(PatientWingDoorHelper::HasAlreadyEntered(206));
    EXPECT_FALSE(PatientWingDoorHelper::HasAlreadyEntered(611)) << "no such room";
}

TEST_F(PatientWingTest, ANewGameInTheSameRunGetsATableOfItsOwnAndRecordsItsVisits) {
    Start("Tile: {tileId: 901}");
    WingRooms();
    PatientWingDoorHelper::MarkAsEntered(101);
    // The save is replaced without a restart, so whatever the run remembers of the old table is
    // still there. The new save must nevertheless get its own 60 rooms, with the visit to 101
    // forgotten and new visits recorded.
    SaveManager::Instance()->ReplaceSave(0);
    ASSERT_TRUE(Save().hospital.patientRoomNumbers.empty());

    EXPECT_EQ(WingRooms().size(), 60u);
    EXPECT_EQ(Save().hospital.patientRoomNumbers.size(), 60u) << "the new game keeps its rooms";
    EXPECT_FALSE(PatientWingDoorHelper::HasAlreadyEntered(101));
    PatientWingDoorHelper::MarkAsEntered(102);
    EXPECT_TRUE(PatientWingDoorHelper::HasAlreadyEntered(102));
}

TEST_F(PatientWingTest, ASavedTableThatBreaksItsNumberingIsMadeAnew) {
    // Each entry spoils one rule of a valid table. Numbers and records are two lists matched by
    // index, which several entries rely on: the last record belongs to 510, the only MOTHER, and
    // the first to an odd room, which must not be flipped.
    const std::vector<std::pair<const char*, std::function<void(SaveDataHospital&)>>> breaks = {
        {"a room missing", [](SaveDataHospital& h) { h.patientRoomNumbers.pop_back(); }},
        {"records and numbers apart", [](SaveDataHospital& h) { h.patientRoomData.pop_back(); }},
        {"a number twice", [](SaveDataHospital& h) { h.patientRoomNumbers[1] = h.patientRoomNumbers[0]; }},
        {"a floor too deep", [](SaveDataHospital& h) { h.patientRoomNumbers[0] = 611; }},
        {"an eleventh room", [](SaveDataHospital& h) { h.patientRoomNumbers[0] = 11; }},
        {"a variant too many", [](SaveDataHospital& h) { h.patientRoomData[0].Randomizer = 5; }},
        {"a negative variant", [](SaveDataHospital& h) { h.patientRoomData[0].Randomizer = -1; }},
        {"no mother", [](SaveDataHospital& h) { h.patientRoomData.back().RoomType = Kind::RANDOM; }},
        {"a kind unheard of", [](SaveDataHospital& h) { h.patientRoomData[0].RoomType = static_cast<Kind>(7); }},
        {"the wrong side", [](SaveDataHospital& h) { h.patientRoomData[0].FlipX = true; }},
    };
    Start("Tile: {tileId: 901}");
    for (const auto& [what, breakIt] : breaks) {
        // A fresh table for each case keeps one breakage from adding to the next. The restart then
        // brings the spoilt lists back from the save.
        PatientWingRooms::GenerateRooms();
        breakIt(Save().hospital);
        Restart();
        EXPECT_EQ(WingRooms().size(), 60u) << what;
        // Asked after WingRooms, so that the saved table has been read, and made anew where it was
        // broken, before it is judged.
        EXPECT_TRUE(PatientWingRooms::IsValid(Save().hospital)) << what;
        EXPECT_EQ(WingRooms().at(510).RoomType, Kind::MOTHER) << what;
    }
}

TEST_F(PatientWingTest, HallwayDoorsAreNumberedAndFurnishedByFloor) {
    DefineWorld("Annexe", "entrances: [901]\ngrid: 901 902", {{901, WingHallway(901, 4)}, {902, WingHallway(902, 5)}});
    StartIn("Annexe");
    // Reads both door labels of the tile on show. Coordinate 4 carries rooms 7 and 8 and
    // coordinate 5 rooms 9 and 10, so the right door is twice the coordinate and the left one
    // less. With the floor in front, padded to three digits, floor 0 gives "007 008" and floor 3
    // "307 308".
    const auto labels = [](int tile) {
        EXPECT_EQ(TileOnShow(), tile);
        const SceneObject& shown = UtilityManager::Instance()->GetCurrentTile()->Object();
        return shown.FindBelow("Left")->Require<Text>().text + " " + shown.FindBelow("Right")->Require<Text>().text;
    };
    EXPECT_EQ(labels(901), "007 008");

    // The furnishings in these cases follow the floor modulo four through LayoutAssets: floor 5
    // gives 1, which is Benches, and floor 3 gives Plants.
    const std::vector<std::tuple<int, int, std::string, const char*>> cases = {
        {3, 901, "307 308", "Plants"},
        {2, 902, "209 210", "Trolleys"},
        {0, 902, "009 010", "Plain"},
        {5, 901, "507 508", "Benches"},
    };
    for (const auto& [floor, tile, expected, furnishing] : cases) {
        HospitalSave().currentFloorPW = floor;
        // The tile is left and entered again, because the labels and furnishings are checked as an
        // arrival on the new floor sets them.
        Go(tile == 901 ? 902 : 901);
        Go(tile);
        EXPECT_EQ(labels(tile), expected);
        // The item stands for the left of the two doors, hence 7 or 9. The cast is to a reference,
        // so an item of another class throws instead of giving null.
        EXPECT_EQ(dynamic_cast<PatientWingDoorInItem&>(ItemById(tile * 100 + 1)).RoomNumber() % 100,
                  tile == 901 ? 7 : 9);
        const SceneObject& shown = UtilityManager::Instance()->GetCurrentTile()->Object();
        for (const char* name : {"Plain", "Benches", "Trolleys", "Plants"}) {
            EXPECT_EQ(shown.FindBelow(name)->IsActive(), std::string(name) == furnishing) << floor << " " << name;
        }
    }
}

TEST_F(PatientWingTest, ADragThatRunsBackLeavesThePlayerWhereTheDoorsSayTheyAre) {
    DefineWorld("Annexe", "entrances: [901]\ngrid: 901 902", {{901, WingHallway(901, 4)}, {902, WingHallway(902, 5)}});
    StartIn("Annexe");
    HospitalSave().currentFloorPW = 2;
    Go(902);
    Go(901);
    ASSERT_EQ(HospitalSave().currentTileCoordinatePW, 4);

    // The slide is too short to change tiles, so on release the room runs back. Coordinate and
    // door number must then still be those of 901: floor 2 and room 7 make 207.
    Press(OnScreen({0, 1, 0}));
    Slide(OnScreen({-1.2f, 1, 0}));
    Release();
    Settle();
    ASSERT_EQ(TileOnShow(), 901);
    EXPECT_EQ(HospitalSave().currentTileCoordinatePW, 4);
    EXPECT_EQ(dynamic_cast<PatientWingDoorInItem&>(ItemById(90101)).RoomNumber(), 207);
}

TEST_F(PatientWingTest, SavedPlacesOutsideTheWingAreSetRight) {
    DefineWorld("Annexe", "entrances: [901]\ngrid: 901 902", {{901, WingHallway(901, 4)}, {902, WingHallway(902, 5)}});
    StartIn("Annexe");
    // The floor is held within 0 to 5 on arrival at a hallway: 9 becomes 5 and -3 becomes 0.
    HospitalSave().currentFloorPW = 9;
    Go(902);
    EXPECT_EQ(HospitalSave().currentFloorPW, 5);
    HospitalSave().currentFloorPW = -3;
    Go(901);
    EXPECT_EQ(HospitalSave().currentFloorPW, 0);
}

TEST_F(PatientWingTest, ASaveMadeOnTheLiftsLandingLoadsThereWithItsFloor) {
    Start(R"(
PatientWingHallwayElevatorTile: {tileId: 901, ElevatorNumber: Number, ElevatorAnimator: Doors}
children:
  - {name: Doors, Animator: {states: {Shut: {}}}}
  - Canvas: {mode: World}
    children: [{name: Number, rect: 100, Text: {}}]
)");
    // The floor is set before the restart, so the landing has to take it from the loaded save.
    // Floors are shown as counted downwards, so 2 reads "-2".
    HospitalSave().currentFloorPW = 2;
    Restart();
    EXPECT_EQ(TileOnShow(), 901);
    EXPECT_EQ(Scenes::FindObject("Number")->Require<Text>().text, "-2");
}

TEST_F(PatientWingTest, TakingTheLastSlideKeepsThePlaceUntilItsTextHasBeenRead) {
    Start(R"(
Tile: {tileId: 901}
children:
  - use: items/pick-up
    with: {id: 90101, class: MomsDiaItem, text: Room 510.slide, then: {call: {call: TakeDia}}}
    MomsDiaItem: {TextOnTakenRef: Room 510.taken}
    model: {box: 0.5}
  - {name: Glow, MomsDiaMinigameObject: {}}
)");
    SaveDataHospital& hospital = HospitalSave();
    hospital.currentFloorPW = 5;
    hospital.currentTileCoordinatePW = 5;
    hospital.lastEnteredRoom = 510;
    Use(90101);
    ASSERT_TRUE(Ui().objectViewer->isShowing);
    // The slide counts as taken while its text is still open, whereas the TakeDia call waits in
    // the item's "then". The restart falls between the two.
    EXPECT_TRUE(HospitalSave().hasTakenMomsDia);

    // The game is saved and left while Wren looks at the slide.
    Restart();
    // Read through HospitalSave() again rather than the earlier reference, since the restart loads
    // the save anew.
    EXPECT_EQ(HospitalSave().lastEnteredRoom, 510);
    EXPECT_EQ(HospitalSave().currentFloorPW, 5);
    EXPECT_EQ(HospitalSave().currentTileCoordinatePW, 5);
    EXPECT_FALSE(Scenes::FindObject("Glow")) << "the viewer's lamp goes out with the slide";
}

TEST_F(PatientWingTest, TakingTheLastSlideAndLeavingBeforeItsTextEndsNothingElsewhere) {
    Start(R"(
Tile: {tileId: 901}
children:
  - use: items/pick-up
    with: {id: 90101, class: MomsDiaItem, text: Room 510.slide, then: {call: {call: TakeDia}}}
    MomsDiaItem: {TextOnTakenRef: Room 510.taken}
    model: {box: 0.5}
)");
    HospitalSave().currentFloorPW = 5;
    Use(90101);
    ASSERT_TRUE(Ui().objectViewer->isShowing);

    // The room is left with the viewer still open; the viewer and then the shared balloon hide on the next tile.
    Go(902);
    // The hiding that would normally lead on to the slide's ending now happens on tile 902. An
    // unchanged tile and floor show that the ending did not run there, while the slide stays
    // taken.
    Ui().objectViewer->Hide();
    StepSeconds(2);
    if (const auto monologue = Ui().TileMonologue(); monologue->isShowing) monologue->ForceHide(true, 0);
    StepSeconds(3);
    Settle();
    EXPECT_EQ(TileOnShow(), 902);
    EXPECT_EQ(HospitalSave().currentFloorPW, 5);
    EXPECT_TRUE(HospitalSave().hasTakenMomsDia);
}

TEST_F(PatientWingTest, InPortraitARideClosesThePanelsCloseUpBeforeTheLiftMoves) {
    StartIn("Hosp-patientwing", kPortrait, Coordinate{2, 0});
    ASSERT_EQ(TileOnShow(), 727);
    // A monologue may be open on arrival and is closed first, so that it cannot get in the way of
    // the two items used next.
    if (const auto monologue = Ui().TileMonologue(); monologue->isShowing) monologue->ForceHide(true, 0);
    Use(72704);
    ASSERT_TRUE(Ui().PortraitZoomMenu->IsOpen());
    Use(72712);
    // Checked straight after the tap, before any time is stepped, so the close-up has to be shut
    // by the tap itself and not by the lift's arrival six seconds later.
    EXPECT_FALSE(Ui().PortraitZoomMenu->IsOpen());
    StepSeconds(6);
    Settle();
    EXPECT_EQ(TileOnShow(), 726);
    EXPECT_EQ(HospitalSave().currentFloorPW, 2);
}

}  // namespace
}  // namespace game
