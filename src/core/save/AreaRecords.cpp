/*
 * Ties the members of each area's record to the names under which a save slot stores them.
 * SaveData nests one record per area, and the functions of CurrentSave hand out references into
 * the loaded slot, so game code changes these members in place. Starting values come from the
 * initializers in the header, not from here. A name or its place in a chain belongs to the file
 * format, so changing either affects saves that already exist.
 */
#include "core/save/AreaRecords.h"

namespace game {

// The two number lists start differently. enteredSafeNumbers has its three zeros from the
// beginning and can be indexed at once, while fridgePadlock is empty until the padlock is first
// seen, so test for that before reading a peg. Afterwards it holds one orientation for each peg,
// 16 by kFridgePegs.
void SaveDataHouse::Describe(Type<SaveDataHouse>& type) {
    // The strings repeat the members' spelling letter for letter, "grabbedPregnacyTest" and
    // "hasSeenConstalationPoster" included. Respelling a string changes the stored name, whereas
    // renaming only the C++ member does not.
    type.Field("phase", &SaveDataHouse::phase)
        .Field("hasTutorialStarted", &SaveDataHouse::hasTutorialStarted)
        .Field("solvedGlobePuzzle", &SaveDataHouse::solvedGlobePuzzle)
        .Field("grabbedGlobeKey", &SaveDataHouse::grabbedGlobeKey)
        .Field("cutWeddingCake", &SaveDataHouse::cutWeddingCake)
        .Field("grabbedPregnacyTest", &SaveDataHouse::grabbedPregnacyTest)
        .Field("currentSafeCodeIndex", &SaveDataHouse::currentSafeCodeIndex)
        .Field("enteredSafeNumbers", &SaveDataHouse::enteredSafeNumbers)
        .Field("fridgePadlock", &SaveDataHouse::fridgePadlock)
        .Field("hasPeekedFrontDoor", &SaveDataHouse::hasPeekedFrontDoor)
        .Field("hasTakenEyepiece", &SaveDataHouse::hasTakenEyepiece)
        .Field("hasTakenBattery", &SaveDataHouse::hasTakenBattery)
        .Field("didLitFlashlightAnimationPlay", &SaveDataHouse::didLitFlashlightAnimationPlay)
        .Field("snowStormTv", &SaveDataHouse::snowStormTv)
        .Field("snowStormFridge", &SaveDataHouse::snowStormFridge)
        .Field("snowStormMirror", &SaveDataHouse::snowStormMirror)
        .Field("hasSeenConstalationPoster", &SaveDataHouse::hasSeenConstalationPoster)
        .Field("hasUsedTelescope", &SaveDataHouse::hasUsedTelescope);
}

// The position in AddedFigurineIds is the placeholder, so an entry must not be erased to clear it:
// the later figurines would move to other placeholders. The list may also be empty, when the
// mailbox has not been seen yet.
void MailboxData::Describe(Type<MailboxData>& type) {
    type.Field("IsCompleted", &MailboxData::IsCompleted).Field("AddedFigurineIds", &MailboxData::AddedFigurineIds);
}

// A new record already has four mailboxes, each incomplete and with an empty figurine list, and
// four zeros for the school padlock. A mailbox can therefore be looked up before it has been seen,
// but its placeholders cannot.
void SaveDataSuburbs::Describe(Type<SaveDataSuburbs>& type) {
    // Inside this struct MailboxData names the member, which hides the type of the same name. That
    // is why the header writes game::MailboxData for the element type.
    type.Field("receivedDogTreasureMap", &SaveDataSuburbs::receivedDogTreasureMap)
        .Field("dogBonesAdded", &SaveDataSuburbs::dogBonesAdded)
        .Field("laserIsOn", &SaveDataSuburbs::laserIsOn)
        .Field("dumbsterIsOpen", &SaveDataSuburbs::dumbsterIsOpen)
        .Field("streetMirrorIsFixed", &SaveDataSuburbs::streetMirrorIsFixed)
        .Field("schoolPadlock", &SaveDataSuburbs::schoolPadlock)
        .Field("stoppedCementMixer", &SaveDataSuburbs::stoppedCementMixer)
        .Field("MailboxData", &SaveDataSuburbs::MailboxData);
}

// The header fills the starting pieces by position: {50703, false} is item 50703, not yet added.
// The struct must stay an aggregate with InventoryItemId first for that to work.
void TreehousePieceSaveData::Describe(Type<TreehousePieceSaveData>& type) {
    type.Field("InventoryItemId", &TreehousePieceSaveData::InventoryItemId)
        .Field("IsAdded", &TreehousePieceSaveData::IsAdded);
}

// IsWashingMachineRunning is the one flag here that starts true, so a fresh record is not simply
// all false. CompletedToyBlockSides and HasSeenToyBlocks are vectors of bool with four and three
// entries; their elements are proxies, so code cannot bind a bool reference to one and has to read
// and write by index.
void SaveDataApartments::Describe(Type<SaveDataApartments>& type) {
    type.Field("UsedOilOnMachine", &SaveDataApartments::UsedOilOnMachine)
        .Field("UsedLighterOnMachine", &SaveDataApartments::UsedLighterOnMachine)
        .Field("IsBasementLightOn", &SaveDataApartments::IsBasementLightOn)
        .Field("IsBasementElevatorUp", &SaveDataApartments::IsBasementElevatorUp)
        .Field("HasTakenLighter", &SaveDataApartments::HasTakenLighter)
        .Field("SolvedBasementPuzzle", &SaveDataApartments::SolvedBasementPuzzle)
        .Field("IsWashingMachineRunning", &SaveDataApartments::IsWashingMachineRunning)
        .Field("CompletedOutsideAnimation", &SaveDataApartments::CompletedOutsideAnimation)
        .Field("CompletedToyBlock", &SaveDataApartments::CompletedToyBlock)
        .Field("HasTakenToyBlockNote", &SaveDataApartments::HasTakenToyBlockNote)
        .Field("CompletedToyBlockSides", &SaveDataApartments::CompletedToyBlockSides)
        .Field("FoundDadsNote", &SaveDataApartments::FoundDadsNote)
        .Field("HasTakenFakeBookMaquettePiece", &SaveDataApartments::HasTakenFakeBookMaquettePiece)
        .Field("TreehousePieces", &SaveDataApartments::TreehousePieces)
        .Field("ScaleModelPiecesAdded", &SaveDataApartments::ScaleModelPiecesAdded)
        .Field("UnlockedOfficeRevovav", &SaveDataApartments::UnlockedOfficeRevovav)
        .Field("HasTakenElevatorSocket", &SaveDataApartments::HasTakenElevatorSocket)
        .Field("CurrentFloorId", &SaveDataApartments::CurrentFloorId)
        .Field("SolvedSignCode", &SaveDataApartments::SolvedSignCode)
        .Field("EnteredSignCodeNumbers", &SaveDataApartments::EnteredSignCodeNumbers)
        .Field("HasSeenToyBlocks", &SaveDataApartments::HasSeenToyBlocks)
        .Field("HasTornPainting", &SaveDataApartments::HasTornPainting)
        .Field("HasSeenCableOnBed", &SaveDataApartments::HasSeenCableOnBed)
        .Field("HasOpenedDoorKnob", &SaveDataApartments::HasOpenedDoorKnob);
}

// RoomType is saved as its number: RANDOM is 0, LADDERUP 1, LADDERDOWN 2 and MOTHER 3. A new type
// belongs at the end of the enum, since one put before MOTHER would make a stored 3 mean another
// room.
void PatientWingRoomData::Describe(Type<PatientWingRoomData>& type) {
    type.Field("RoomType", &PatientWingRoomData::RoomType)
        .Field("FlipX", &PatientWingRoomData::FlipX)
        .Field("Randomizer", &PatientWingRoomData::Randomizer)
        .Field("Visited", &PatientWingRoomData::Visited);
}

// patientRoomNumbers and patientRoomData are parallel, so entry 7 of one belongs to entry 7 of the
// other and both must be filled, reordered or cleared together. They are empty until the wing is
// generated; kPatientRooms works out to 6 * 5 * 2 = 60. capsuleLocationTileId uses -1 for no tile,
// so test for that value and not for 0.
void SaveDataHospital::Describe(Type<SaveDataHospital>& type) {
    type.Field("toggledElectricity", &SaveDataHospital::toggledElectricity)
        .Field("hasTvBurned", &SaveDataHospital::hasTvBurned)
        .Field("capsuleLocationTileId", &SaveDataHospital::capsuleLocationTileId)
        .Field("currentCapsuleFilled", &SaveDataHospital::currentCapsuleFilled)
        .Field("openedCapsule", &SaveDataHospital::openedCapsule)
        .Field("enteredVendingCode", &SaveDataHospital::enteredVendingCode)
        .Field("toggledTube2E", &SaveDataHospital::toggledTube2E)
        .Field("toggledTube2F", &SaveDataHospital::toggledTube2F)
        .Field("shotPlasma", &SaveDataHospital::shotPlasma)
        .Field("hasTakenIVBag", &SaveDataHospital::hasTakenIVBag)
        .Field("hasTakenStatueDia", &SaveDataHospital::hasTakenStatueDia)
        .Field("raisedStatueHead", &SaveDataHospital::raisedStatueHead)
        .Field("shotStatueHead", &SaveDataHospital::shotStatueHead)
        .Field("shotPlanks", &SaveDataHospital::shotPlanks)
        .Field("currentFloorPW", &SaveDataHospital::currentFloorPW)
        .Field("currentTileCoordinatePW", &SaveDataHospital::currentTileCoordinatePW)
        .Field("roomOnDisplay", &SaveDataHospital::roomOnDisplay)
        .Field("hasTakenMomsDia", &SaveDataHospital::hasTakenMomsDia)
        .Field("foundMotherOnDisplay", &SaveDataHospital::foundMotherOnDisplay)
        .Field("patientRoomNumbers", &SaveDataHospital::patientRoomNumbers)
        .Field("patientRoomData", &SaveDataHospital::patientRoomData)
        .Field("lastEnteredRoom", &SaveDataHospital::lastEnteredRoom)
        .Field("takenFileDia", &SaveDataHospital::takenFileDia)
        .Field("enteredFirstDia", &SaveDataHospital::enteredFirstDia)
        .Field("enteredSecondDia", &SaveDataHospital::enteredSecondDia)
        .Field("enteredThirdDia", &SaveDataHospital::enteredThirdDia)
        .Field("enteredForthDia", &SaveDataHospital::enteredForthDia)
        .Field("isWaterDown", &SaveDataHospital::isWaterDown);
}

// solvedGlobePuzzle and grabbedGlobeKey also exist in SaveDataHouse. They are separate flags: each
// record is nested under its own name in the slot, so the equal names do not clash, and setting
// one leaves the other alone.
void SaveDataTreehouse::Describe(Type<SaveDataTreehouse>& type) {
    type.Field("solvedGlobePuzzle", &SaveDataTreehouse::solvedGlobePuzzle)
        .Field("grabbedGlobeKey", &SaveDataTreehouse::grabbedGlobeKey)
        .Field("usedTelescope", &SaveDataTreehouse::usedTelescope)
        .Field("seenRoadMapConstallation", &SaveDataTreehouse::seenRoadMapConstallation);
}

}  // namespace game
