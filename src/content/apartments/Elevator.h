#pragma once

#include "content/props/ElevatorLanding.h"
#include "items/variants/HiddenPortalItem.h"
#include "world/tiles/Tile.h"

namespace engine {
class Animator;
class Material;
}  // namespace engine

namespace game {

/// The floors that the building's lift serves, by floor id. Entrance 0 of each is its landing.
struct ElevatorFloors {
    static constexpr int kCount = 3;
    /// Empty for an id that is no floor.
    static std::string World(int floorId);
};

/// A floor button in the lift. Pressing it rides there and fades to that floor's landing.
class ElevatorButtonItem : public HiddenPortalItem {
public:
    static void Describe(Type<ElevatorButtonItem>& type);

    /// Bound to each button with its floor. An id that is no floor changes nothing and logs an error.
    void ChangeFloor(int dest);

    Ref<Animator> ElevatorAnimator;
    Ref<Animator> ButtonAnimator;

private:
    Routine Ride(std::string trigger, std::string world);
};

/// The way out of the lift, onto whichever floor it stands at.
class ElevatorDoorItem : public HiddenPortalItem {
public:
    static void Describe(Type<ElevatorDoorItem>& type);

    std::shared_ptr<TileData> GetDestination() override;
    bool IsArrowVisible() override { return true; }
    void LeaveElevator();

    std::string GroundFloorWorld = "App-building-entrance";
    std::string ApartmentWorld = "App-main-entrance";
    std::string AtticWorld = "App-attic-stairs0";
    int GroundFloorPortalIndex = 0;
    int ApartmentPortalIndex = 0;
    int AtticPortalIndex = 0;
};

/// The lift's door on a landing. Its arrow shows once the player has been in the lift.
class ElevatorEntranceItem : public Item {
public:
    static void Describe(Type<ElevatorEntranceItem>& type);

    bool IsArrowVisible() override;

    int ElevatorTileId = 525;
};

/// A landing of the lift: reached by a ride, its doors open in front of the player.
class ElevatorEntranceTile : public Tile {
public:
    static void Describe(Type<ElevatorEntranceTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyBetweenArrival() override;
    void ReadyAfterDeparture() override;

    bool IsPlayingAnimation() const { return landing_.IsPlaying(); }

    int ElevatorTileId = 525;
    Ref<Animator> ElevatorAnimator;
    int EnterOrientation = 3;
    std::string ElevatorOpenSound = "event:/Apartments/Elevator/Elevator Door Close";

private:
    ElevatorLanding landing_;
};

/// The lines that run past the lift's window while it moves, and the sounds of the ride.
class ElevatorLineController : public Component {
public:
    static void Describe(Type<ElevatorLineController>& type);

    void OnEnable() override;

    float Alpha() const;
    void SetAlpha(float alpha);
    float ScrollSpeed() const;
    void SetScrollSpeed(float speed);

    void TweenLines(float newAlpha, float newSpeed, float time);
    void TweenLinesInUp(float time) { TweenLines(OnShowAlpha, OnShowSpeed, time); }
    void TweenLinesInDown(float time) { TweenLines(OnShowAlpha, -OnShowSpeed, time); }
    void TweenLinesOut(float time) { TweenLines(0, ScrollSpeed(), time); }
    void StartElevatorAudio();
    void StopElevatorAudio();
    void PlayElevatorStuckAudio();

    std::shared_ptr<Material> LinesMaterial;
    Color LineColor = Color::White();
    float OnShowAlpha = 0.05f;
    float OnShowSpeed = 1.5f;
    std::string ElevatorMoveSFX;
    std::string ElevatorStuckSFX;
};

}  // namespace game
