#pragma once

#include <vector>

#include "core/save/TutorialPhase.h"
#include "foundation/Prelude.h"

namespace game {

/// Story flags and puzzle progress of the house.
struct SaveDataHouse {
    static constexpr size_t kFridgePegs = 16;

    static void Describe(Type<SaveDataHouse>& type);

    TutorialPhase phase = TutorialPhase::NONE;
    bool hasTutorialStarted = false;
    bool solvedGlobePuzzle = false;
    bool grabbedGlobeKey = false;
    bool cutWeddingCake = false;
    bool grabbedPregnacyTest = false;
    int currentSafeCodeIndex = 0;
    std::vector<int> enteredSafeNumbers = {0, 0, 0};
    std::vector<int> fridgePadlock;  ///< One orientation per peg; empty until the padlock is first seen.
    bool hasPeekedFrontDoor = false;
    bool hasTakenEyepiece = false;
    bool hasTakenBattery = false;
    bool didLitFlashlightAnimationPlay = false;
    bool snowStormTv = false;
    bool snowStormFridge = false;
    bool snowStormMirror = false;
    bool hasSeenConstalationPoster = false;
    bool hasUsedTelescope = false;
};

/// What has been put into one mailbox.
struct MailboxData {
    static void Describe(Type<MailboxData>& type);

    bool IsCompleted = false;
    std::vector<int> AddedFigurineIds;  ///< By placeholder; empty until the mailbox is first seen.
};

/// Story flags and puzzle progress of the suburbs.
struct SaveDataSuburbs {
    static void Describe(Type<SaveDataSuburbs>& type);

    bool receivedDogTreasureMap = false;
    int dogBonesAdded = 0;
    bool laserIsOn = false;
    bool dumbsterIsOpen = false;
    bool streetMirrorIsFixed = false;
    std::vector<int> schoolPadlock = {0, 0, 0, 0};
    bool stoppedCementMixer = false;
    std::vector<game::MailboxData> MailboxData = {{}, {}, {}, {}};
};

/// One piece of the treehouse scale model.
struct TreehousePieceSaveData {
    static void Describe(Type<TreehousePieceSaveData>& type);

    int InventoryItemId = 0;
    bool IsAdded = false;
};

/// Story flags and puzzle progress of the apartments.
struct SaveDataApartments {
    static void Describe(Type<SaveDataApartments>& type);

    bool UsedOilOnMachine = false;
    bool UsedLighterOnMachine = false;
    bool IsBasementLightOn = false;
    bool IsBasementElevatorUp = false;
    bool HasTakenLighter = false;
    bool SolvedBasementPuzzle = false;
    bool IsWashingMachineRunning = true;
    bool CompletedOutsideAnimation = false;
    bool CompletedToyBlock = false;
    bool HasTakenToyBlockNote = false;
    std::vector<bool> CompletedToyBlockSides = {false, false, false, false};
    bool FoundDadsNote = false;
    bool HasTakenFakeBookMaquettePiece = false;
    std::vector<TreehousePieceSaveData> TreehousePieces = {{50703, false}, {52904, false}, {50307, false}};
    int ScaleModelPiecesAdded = 0;
    bool UnlockedOfficeRevovav = false;
    bool HasTakenElevatorSocket = false;
    int CurrentFloorId = 0;
    bool SolvedSignCode = false;
    std::vector<int> EnteredSignCodeNumbers = {0, 0, 0, 0};
    std::vector<bool> HasSeenToyBlocks = {false, false, false};
    bool HasTornPainting = false;
    bool HasSeenCableOnBed = false;
    bool HasOpenedDoorKnob = false;
};

/// What lies behind a door of the patient wing. The numbers are stored in save files.
enum class PatientWingRoomType { RANDOM, LADDERUP, LADDERDOWN, MOTHER };

/// One generated room of the patient wing.
struct PatientWingRoomData {
    static constexpr int kFurnishings = 5;

    static void Describe(Type<PatientWingRoomData>& type);

    PatientWingRoomType RoomType = PatientWingRoomType::RANDOM;
    bool FlipX = false;
    int Randomizer = 0;  ///< Which furnishing an ordinary room shows.
    bool Visited = false;
};

/// Story flags and puzzle progress of the hospital.
struct SaveDataHospital {
    static constexpr int kWingFloors = 6;
    static constexpr int kWingHallwayTiles = 5;
    static constexpr size_t kPatientRooms = kWingFloors * kWingHallwayTiles * 2;

    static void Describe(Type<SaveDataHospital>& type);

    bool toggledElectricity = false;
    bool hasTvBurned = false;
    int capsuleLocationTileId = -1;  ///< -1 while the capsule lies on no tile.
    bool currentCapsuleFilled = false;
    bool openedCapsule = false;
    bool enteredVendingCode = false;
    bool toggledTube2E = false;
    bool toggledTube2F = false;
    bool shotPlasma = false;
    bool hasTakenIVBag = false;
    bool hasTakenStatueDia = false;
    bool raisedStatueHead = false;
    bool shotStatueHead = false;
    bool shotPlanks = false;
    int currentFloorPW = 0;
    int currentTileCoordinatePW = 0;
    int roomOnDisplay = 0;
    bool hasTakenMomsDia = false;
    bool foundMotherOnDisplay = false;
    std::vector<int> patientRoomNumbers;               ///< Empty until the wing is generated.
    std::vector<PatientWingRoomData> patientRoomData;  ///< Parallel to the numbers.
    int lastEnteredRoom = 0;
    bool takenFileDia = false;
    bool enteredFirstDia = false;
    bool enteredSecondDia = false;
    bool enteredThirdDia = false;
    bool enteredForthDia = false;
    bool isWaterDown = false;
};

/// Story flags and puzzle progress of the treehouse.
struct SaveDataTreehouse {
    static void Describe(Type<SaveDataTreehouse>& type);

    bool solvedGlobePuzzle = false;
    bool grabbedGlobeKey = false;
    bool usedTelescope = false;
    bool seenRoadMapConstallation = false;
};

}  // namespace game
