#pragma once

#include "world/data/Coordinate.h"
#include "world/data/TileData.h"
#include "world/transitions/TransitionType.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Where the player stands in the patient wing, and the ways between its worlds.
namespace PatientWing {

inline constexpr const char* kHallwayWorld = "Hosp-patientwing";
inline constexpr const char* kRoomWorld = "Hosp-patientroom-left";
inline constexpr const char* kLadderUpWorld = "Hosp-patientroom-ladder-up";
inline constexpr const char* kLadderDownWorld = "Hosp-patientroom-ladder-down";
inline constexpr const char* kMotherWorld = "Hosp-patientroom-mother";
inline constexpr const char* kMainWorld = "Hosp-main";
/// The entrance of the main hall by the wing's door.
inline constexpr int kMainHallEntrance = 3;
/// The hallway's entrances 1 to 5 are its tiles by coordinate; this one is the tile before the lift.
inline constexpr int kLiftLandingEntrance = 6;
inline constexpr const char* kMusic = "event:/Music/Hospital Church/Hospital Church";
inline constexpr const char* kMusicProgress = "Progress Hospital";
inline constexpr float kMusicTime = 3;

/// The saved floor, from 0 to 5; a number outside that is put right in the save, with a warning.
int Floor();
void SetFloor(int floor);
/// The saved hallway coordinate, from 0 (the wing's entrance) to 5, put right the same way.
int Coordinate();
/// The number of the room behind a door of the present hallway tile.
int RoomNumber(bool isLeft);

/// That entrance; null, with an error, for a world or entrance that does not exist.
TileDataPtr Entrance(const std::string& world, int entrance);
/// A walk in a grid direction, in the present world's colour.
void WalkTo(TileDataPtr destination, Direction direction);
/// A fade through black.
void FadeTo(TileDataPtr destination, TransitionType type);
void SetMusic(float progress);

/// Fades a label on a wall as the wall on that side fades, for a tile turned by `globalAngle`.
void FadeWithWall(const Ref<Text>& label, float globalAngle, int wall);

}  // namespace PatientWing

}  // namespace game
