/*
 * Keeps the player's place in the wing and starts the transitions between its worlds. The place is
 * two numbers in the hospital save, floor and hallway coordinate, and RoomNumber works from them
 * afresh at each call, so writing either one renumbers the doors at once. Callers pass the result
 * of Entrance straight to WalkTo or FadeTo; both drop a null destination, so a failed lookup ends
 * in a log line and no transition.
 */
#include "content/hospital/PatientWing.h"

#include "content/hospital/PatientWingRooms.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "core/environment/EnvironmentManager.h"
#include "core/save/CurrentSave.h"
#include "engine/ui/Text.h"
#include "world/InteractionManager.h"
#include "world/tiles/WallFading.h"
#include "world/transitions/WorldSpawner.h"

namespace game::PatientWing {

namespace {

// Takes the saved number by reference so that the repair lands in the save itself and the warning
// is not repeated at the next read. The warning comes before the clamp, while the bad value is
// still there to print.
int Checked(int& saved, int low, int high, const char* what) {
    if (saved >= low && saved <= high) return saved;
    Log::Warning("PatientWing - The saved {} {} lies outside {} to {}.", what, saved, low, high);
    return saved = std::clamp(saved, low, high);
}

Color BackgroundColor() {
    const Ref<EnvironmentManager> environment = EnvironmentManager::Instance();
    return environment && environment->currentEnvironment ? environment->currentEnvironment->backgroundColor
                                                          : Color::Black();
}

}  // namespace

int Floor() {
    return Checked(HospitalSave().currentFloorPW, 0, PatientWingRooms::Floors - 1, "floor");
}

void SetFloor(int floor) {
    HospitalSave().currentFloorPW = std::clamp(floor, 0, PatientWingRooms::Floors - 1);
}

int Coordinate() {
    return Checked(HospitalSave().currentTileCoordinatePW, 0, SaveDataHospital::kWingHallwayTiles, "coordinate");
}

// Odd numbers lie on the left and even ones on the right: floor 3 at coordinate 4 gives 3 * 100 +
// 8 - 1 = 307 on the left and 308 on the right.
int RoomNumber(bool isLeft) {
    return Floor() * 100 + Coordinate() * 2 - (isLeft ? 1 : 0);
}

TileDataPtr Entrance(const std::string& world, int entrance) {
    DataManager& data = *DataManager::Instance();
    // The order of the tests matters: the entrances are counted only for a world known to exist.
    if (!data.HasWorld(world) || entrance < 0 || entrance >= std::ssize(data.GetEntrances(world))) {
        Log::Error("PatientWing - {} has no entrance {}.", world, entrance);
        return nullptr;
    }
    return data.GetEntrance(world, entrance);
}

void WalkTo(TileDataPtr destination, Direction direction) {
    if (!destination) return;
    InteractionManager::Instance()->spawner->StartTransition(TransitionObject{
        .destination = std::move(destination),
        .transitionType = TransitionType::DIRECTION,
        .transitionInt = static_cast<int>(direction),
        .transitionColor = BackgroundColor(),
    });
}

void FadeTo(TileDataPtr destination, TransitionType type) {
    if (!destination) return;
    InteractionManager::Instance()->spawner->StartTransition(TransitionObject{
        .destination = std::move(destination),
        .transitionType = type,
        .transitionColor = Color::Black(),
    });
}

void SetMusic(float progress) {
    AudioManager::Instance()->UpdateMusicParameter(kMusic, kMusicProgress, progress, kMusicTime);
}

void FadeWithWall(const Ref<Text>& label, float globalAngle, int wall) {
    if (label) label->SetAlpha(WallFading::Opacity(WallFading::WallVisibility(std::trunc(globalAngle), wall)));
}

}  // namespace game::PatientWing
