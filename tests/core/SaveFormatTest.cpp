/*
 * Pins the JSON text of save slots and items, and the rules that bring a loaded record back into a
 * valid shape. Written text is compared with literals through Compact, while reading goes through
 * Load, which parses and then calls Repair, so the reading tests see both steps together. A value
 * missing from the JSON reads as zero and does not take the default of a new game; Repair then
 * sees to list lengths, paired lists and ranges.
 */
#include <gmock/gmock.h>

#include "core/save/SaveData.h"
#include "core/save/SaveFiles.h"
#include "core/save/SaveRepair.h"
#include "engine/storage/Json.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Without white space, and with whole floats written as integers.
std::string Compact(std::string json) {
    // The parameter is unsigned because std::isspace is undefined for negative characters. White
    // space inside strings goes too, so both sides of a comparison have to pass through here.
    std::erase_if(json, [](unsigned char c) { return std::isspace(c); });
    // Cutting the two characters turns 1.0 into 1. The text may hold no fraction that begins with
    // a zero, since 1.05 would become 15.
    for (size_t at; (at = json.find(".0")) != std::string::npos;) json.erase(at, 2);
    return json;
}

template <class Record>
Record Load(const std::string& json) {
    // The record begins with the defaults of a new game, and reading replaces them even where the
    // JSON has no such key.
    Record record;
    EXPECT_TRUE(Json::Read(json, record));
    Repair(record);
    return record;
}

TEST(SaveFormat, AFreshSlotIsWrittenExactlySo) {
    // The keys must keep their exact spelling, odd ones included. Under a changed name the value
    // in an existing file would be ignored as unknown, and the field would read as zero. The
    // comparison also pins the order of the keys and the defaults that are not zero, such as the
    // running washing machine, the -1 for the capsule's tile and the ids of the treehouse pieces.
    EXPECT_EQ(Compact(Json::Write(SaveData())), Compact(R"({
        "isStarted": false,
        "location": {"world": "spawner", "coord": {"x": 0, "y": 0}, "orientation": 0},
        "previousLocation": {"world": "spawner", "coord": {"x": 0, "y": 0}, "orientation": 0},
        "inventory": {"ids": [], "itemsToZoom": [], "pastIds": []},
        "tiles": [], "tileIds": [], "items": [], "itemIds": [], "containerIds": [], "containers": [],
        "saveDataMusic": [],
        "house": {"phase": 0, "hasTutorialStarted": false, "solvedGlobePuzzle": false, "grabbedGlobeKey": false,
            "cutWeddingCake": false, "grabbedPregnacyTest": false, "currentSafeCodeIndex": 0,
            "enteredSafeNumbers": [0, 0, 0], "fridgePadlock": [], "hasPeekedFrontDoor": false,
            "hasTakenEyepiece": false, "hasTakenBattery": false, "didLitFlashlightAnimationPlay": false,
            "snowStormTv": false, "snowStormFridge": false, "snowStormMirror": false,
            "hasSeenConstalationPoster": false, "hasUsedTelescope": false},
        "suburbs": {"receivedDogTreasureMap": false, "dogBonesAdded": 0, "laserIsOn": false, "dumbsterIsOpen": false,
            "streetMirrorIsFixed": false, "schoolPadlock": [0, 0, 0, 0], "stoppedCementMixer": false, "MailboxData": [
            {"IsCompleted": false, "AddedFigurineIds": []}, {"IsCompleted": false, "AddedFigurineIds": []},
            {"IsCompleted": false, "AddedFigurineIds": []}, {"IsCompleted": false, "AddedFigurineIds": []}]},
        "apartments": {"UsedOilOnMachine": false, "UsedLighterOnMachine": false, "IsBasementLightOn": false,
            "IsBasementElevatorUp": false, "HasTakenLighter": false, "SolvedBasementPuzzle": false,
            "IsWashingMachineRunning": true, "CompletedOutsideAnimation": false, "CompletedToyBlock": false,
            "HasTakenToyBlockNote": false, "CompletedToyBlockSides": [false, false, false, false],
            "FoundDadsNote": false, "HasTakenFakeBookMaquettePiece": false, "TreehousePieces": [
            {"InventoryItemId": 50703, "IsAdded": false}, {"InventoryItemId": 52904, "IsAdded": false},
            {"InventoryItemId": 50307, "IsAdded": false}], "ScaleModelPiecesAdded": 0, "UnlockedOfficeRevovav": false,
            "HasTakenElevatorSocket": false, "CurrentFloorId": 0, "SolvedSignCode": false,
            "EnteredSignCodeNumbers": [0, 0, 0, 0], "HasSeenToyBlocks": [false, false, false],
            "HasTornPainting": false, "HasSeenCableOnBed": false, "HasOpenedDoorKnob": false},
        "hospital": {"toggledElectricity": false, "hasTvBurned": false, "capsuleLocationTileId": -1,
            "currentCapsuleFilled": false, "openedCapsule": false, "enteredVendingCode": false, "toggledTube2E": false,
            "toggledTube2F": false, "shotPlasma": false, "hasTakenIVBag": false, "hasTakenStatueDia": false,
            "raisedStatueHead": false, "shotStatueHead": false, "shotPlanks": false, "currentFloorPW": 0,
            "currentTileCoordinatePW": 0, "roomOnDisplay": 0, "hasTakenMomsDia": false, "foundMotherOnDisplay": false,
            "patientRoomNumbers": [], "patientRoomData": [], "lastEnteredRoom": 0, "takenFileDia": false,
            "enteredFirstDia": false, "enteredSecondDia": false, "enteredThirdDia": false, "enteredForthDia": false,
            "isWaterDown": false},
        "treehouse": {"solvedGlobePuzzle": false, "grabbedGlobeKey": false, "usedTelescope": false,
            "seenRoadMapConstallation": false}})"));
}

TEST(SaveFormat, AFreshItemIsWrittenExactlySo) {
    // A new item is active with its collider on. An item read from JSON without these keys gets
    // false for both, so a writer may not leave out values that equal the default.
    EXPECT_EQ(Compact(Json::Write(SaveDataItem())), Compact(R"({
        "clickCount": 0, "state": 1, "triggeredStates": [], "isActive": true, "hiddenMesh": false, "colliderOn": true,
        "custom": {}, "boolModuleIds": [], "boolModules": [], "intModuleIds": [], "intModules": [],
        "tweenModuleIds": [], "tweenModules": [], "aniModuleIds": [], "aniModules": [],
        "currentInventoryReceiverId": 0})"));
}

TEST(SaveFormat, MissingKeysReadAsZeroAndUnknownOnesAreIgnored) {
    // The id 7 is needed beside the one item, because Repair drops items that have no id.
    const auto slot = Load<SaveData>(R"({"isStarted": true, "dragons": [1], "itemIds": [7], "items": [{"state": 2}]})");
    EXPECT_TRUE(slot.isStarted);
    EXPECT_EQ(slot.location.world, "");
    // A fresh slot has true here and -1 for the capsule's tile below. A key absent from the file
    // gives false and 0 instead.
    EXPECT_FALSE(slot.apartments.IsWashingMachineRunning);
    EXPECT_EQ(slot.hospital.capsuleLocationTileId, 0);
    EXPECT_EQ(slot.items.at(0)->state, Condition::SUCCESS);
    EXPECT_FALSE(slot.items.at(0)->isActive);
}

TEST(SaveFormat, FixedArraysGetTheirLengthsAndUnmadeOnesStayEmpty) {
    const auto slot = Load<SaveData>(R"({
        "house": {"enteredSafeNumbers": [5], "fridgePadlock": [1, 2]},
        "suburbs": {"schoolPadlock": [1, 2, 3, 4, 5]},
        "apartments": {"TreehousePieces": [{"InventoryItemId": 50703, "IsAdded": true}]},
        "hospital": {"patientRoomNumbers": [1], "patientRoomData": [{}]}})");
    // A list of fixed length is filled up with zeros or cut at its end: one safe number becomes
    // three, and five padlock digits become four.
    EXPECT_THAT(slot.house.enteredSafeNumbers, ElementsAre(5, 0, 0));
    EXPECT_THAT(slot.suburbs.schoolPadlock, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(slot.suburbs.MailboxData.size(), 4u);
    EXPECT_TRUE(slot.apartments.TreehousePieces.at(0).IsAdded);
    // A piece missing from the file gets its own default id back and not 0, so the filling has to
    // follow the position in the list.
    EXPECT_EQ(slot.apartments.TreehousePieces.at(2).InventoryItemId, 50307);
    // These lists are empty until the game makes them, and part of one is of no use. Two fridge
    // pegs or a single patient room are therefore cleared, not filled up.
    EXPECT_THAT(slot.house.fridgePadlock, IsEmpty());
    EXPECT_THAT(slot.hospital.patientRoomNumbers, IsEmpty());
    EXPECT_THAT(slot.hospital.patientRoomData, IsEmpty());
}

TEST(SaveFormat, ParallelListsAreTrimmedAndWildValuesReset) {
    // Lists that belong together are cut to the shorter one. Two inventory ids with one zoom entry
    // leave id 1, two tile ids with one tile leave 251, and two items with one id leave one item.
    // The same holds inside a tile for mnlg and inside an item for its modules.
    const auto slot = Load<SaveData>(R"({
        "location": {"orientation": 9}, "inventory": {"ids": [1, 2], "itemsToZoom": [3]},
        "tileIds": [251, 253], "tiles": [{"mnlg": [0, 1], "mnlgShowAmount": [1]}],
        "itemIds": [7], "items": [{"state": 6, "boolModuleIds": [1], "boolModules": [true, true]}, {}],
        "house": {"phase": 99, "currentSafeCodeIndex": 3}, "apartments": {"CurrentFloorId": -1}})");
    // A value out of range goes back to its reset value and not to the nearest bound, so
    // orientation 9 becomes 0 and not 3.
    EXPECT_EQ(slot.location.orientation, 0);
    EXPECT_THAT(slot.inventory.ids, ElementsAre(1));
    EXPECT_THAT(slot.tileIds, ElementsAre(251));
    EXPECT_THAT(slot.tiles.at(0)->mnlg, ElementsAre(0));
    ASSERT_EQ(slot.items.size(), 1u);
    EXPECT_EQ(slot.items[0]->state, Condition::DEFAULT);
    EXPECT_EQ(slot.items[0]->boolModules.size(), 1u);
    EXPECT_EQ(slot.house.phase, TutorialPhase::NONE);
    EXPECT_EQ(slot.house.currentSafeCodeIndex, 0);
    EXPECT_EQ(slot.apartments.CurrentFloorId, 0);
}

TEST(SaveFormat, RepairLeavesAGameInProgressAlone) {
    // The values are valid ones that a repair could easily take for wrong, some of them at the
    // edge of their range: a safe code index of 2 has to survive where 3 is reset.
    SaveData slot;
    slot.location.orientation = 3;
    slot.house = {.phase = TutorialPhase::MOVE_TILE,
                  .currentSafeCodeIndex = 2,
                  .enteredSafeNumbers = {99, 0, 42},
                  .fridgePadlock = std::vector<int>(SaveDataHouse::kFridgePegs, 3)};
    slot.suburbs.dogBonesAdded = 2;
    slot.apartments.ScaleModelPiecesAdded = 3;
    slot.hospital = {.currentFloorPW = 5, .currentTileCoordinatePW = 5, .roomOnDisplay = 999, .lastEnteredRoom = 510};
    for (int room = 0; room < 60; ++room) {
        // Ten rooms share each hundred, and integer division finds the hundred: 0 gives 1, 37
        // gives 308 and 59 gives 510, the room entered last above.
        slot.hospital.patientRoomNumbers.push_back(room / 10 * 100 + room % 10 + 1);
        slot.hospital.patientRoomData.push_back({PatientWingRoomType::MOTHER, true, 4, true});
    }
    // Comparing the written text covers every field that is saved, without the records needing a
    // comparison of their own.
    EXPECT_EQ(Json::Write(Load<SaveData>(Json::Write(slot))), Json::Write(slot));
}

TEST(SaveFormat, AnIndexAlwaysHasFiveHeadersAndAValidLastSlot) {
    const auto index = Load<SaveFiles>(R"({"lastFileIndex": 8, "fileData": [{"location": "Hall"}]})");
    // Slot 8 lies outside the five headers, so the index falls back to -1. The one header that was
    // read keeps its place and the other four are added behind it.
    EXPECT_EQ(index.lastFileIndex, -1);
    ASSERT_EQ(index.fileData.size(), 5u);
    EXPECT_EQ(index.fileData[0]->location, "Hall");
    EXPECT_EQ(index.fileData[4]->location, "");
}

}  // namespace
}  // namespace game
