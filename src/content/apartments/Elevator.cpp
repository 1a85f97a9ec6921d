/*
 * Carries the player between three floors by lift, with the save's CurrentFloorId as the shared
 * state. The button stores the new floor and runs the ride as a routine that ends in a transition
 * to that floor's world. The door inside the lift reads the same number to choose where the player
 * steps out. The landing tile hands its arrival and departure to landing_, and the line controller
 * handles the passing lines and the lift's sounds.
 */
#include "content/apartments/Elevator.h"

#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/audio/Loops.h"
#include "core/environment/EnvironmentManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "foundation/effects/ScreenShake.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

namespace {

constexpr float kButtonTime = 1;
constexpr float kShakeTime = 1;
constexpr float kShakeIntensity = 0.01f;
constexpr float kLoopFadeOut = 1;

}  // namespace

REGISTER_COMPONENT(ElevatorButtonItem);
REGISTER_COMPONENT(ElevatorDoorItem);
REGISTER_COMPONENT(ElevatorEntranceItem);
REGISTER_COMPONENT(ElevatorEntranceTile);
REGISTER_COMPONENT(ElevatorLineController);

// An empty name means that there is no such floor, and ChangeFloor relies on that to refuse the
// ride. The ids must match the cases in ElevatorDoorItem::GetDestination, so a new floor needs a
// case in both.
std::string ElevatorFloors::World(int floorId) {
    switch (floorId) {
        case 0: return "App-building-entrance";
        case 1: return "App-main-entrance";
        case 2: return "App-attic-stairs0";
        default: return {};
    }
}

void ElevatorButtonItem::Describe(Type<ElevatorButtonItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("ElevatorAnimator", &ElevatorButtonItem::ElevatorAnimator)
        .Field("ButtonAnimator", &ElevatorButtonItem::ButtonAnimator)
        .Method("ChangeFloor", &ElevatorButtonItem::ChangeFloor);
}

void ElevatorButtonItem::ChangeFloor(int dest) {
    // A reference into the save: assigning to it below is what stores the new floor.
    int& floor = ApartmentsSave().CurrentFloorId;
    if (dest == floor) return;
    // A floor that does not exist would leave the lift with nowhere to go and the player held in it.
    const std::string world = ElevatorFloors::World(dest);
    if (world.empty()) {
        Log::Error("Unknown floor id given.");
        return;
    }
    // Worked out before the floor is overwritten. From 0 to 2 it compares 0 < 2 and goes up; after
    // the assignment it would compare 2 < 2 and go down.
    const bool up = floor < dest;
    floor = dest;
    StartRoutine(Ride(up ? "GoUp" : "GoDown", world));
}

// Takes its strings by value because the routine goes on after ChangeFloor has returned;
// references to that method's locals would dangle after the wait.
Routine ElevatorButtonItem::Ride(std::string trigger, std::string world) {
    if (ButtonAnimator) ButtonAnimator->SetTrigger("mainTrigger");
    UIManager::Instance()->StartCutscene();
    // The button's animation gets its time before the lift shakes and moves. The cutscene has
    // already begun, so the player is held meanwhile.
    co_await WaitSeconds(kButtonTime);

    UtilityManager::Instance()->ScreenShake->ShakeForSeconds(kShakeIntensity, kShakeTime, /*isEasing=*/false);
    if (ElevatorAnimator) ElevatorAnimator->SetTrigger(trigger);
    const auto environment = EnvironmentManager::Instance()->currentEnvironment;
    // The fade takes the current environment's background colour, or black when there is no
    // environment.
    const Color cover = environment ? environment->backgroundColor : Color::Black();
    // The landing's doors end the cutscene.
    InteractionManager::Instance()->spawner->StartTransition(
        {DataManager::Instance()->GetEntrance(world, 0), TransitionType::FADEOUTIN, 0, cover});
}

void ElevatorDoorItem::Describe(Type<ElevatorDoorItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("GroundFloorWorld", &ElevatorDoorItem::GroundFloorWorld)
        .Field("ApartmentWorld", &ElevatorDoorItem::ApartmentWorld)
        .Field("AtticWorld", &ElevatorDoorItem::AtticWorld)
        .Field("GroundFloorPortalIndex", &ElevatorDoorItem::GroundFloorPortalIndex)
        .Field("ApartmentPortalIndex", &ElevatorDoorItem::ApartmentPortalIndex)
        .Field("AtticPortalIndex", &ElevatorDoorItem::AtticPortalIndex)
        .Method("LeaveElevator", &ElevatorDoorItem::LeaveElevator);
}

// Depends on the floor saved by the last ride, so the same door opens on a different world each
// time the floor changes. An unknown floor gives null.
std::shared_ptr<TileData> ElevatorDoorItem::GetDestination() {
    DataManager& data = *DataManager::Instance();
    switch (ApartmentsSave().CurrentFloorId) {
        case 0: return data.GetEntrance(GroundFloorWorld, GroundFloorPortalIndex);
        case 1: return data.GetEntrance(ApartmentWorld, ApartmentPortalIndex);
        case 2: return data.GetEntrance(AtticWorld, AtticPortalIndex);
        default: return nullptr;
    }
}

void ElevatorDoorItem::LeaveElevator() {
    const auto destination = GetDestination();
    // Without a destination the player stays in the lift, and the floor id goes to the log.
    if (!destination) {
        Log::Error("No world has been linked to an index of {}", ApartmentsSave().CurrentFloorId);
        return;
    }
    InteractionManager::Instance()->spawner->StartTransition(
        {destination, TransitionType::DIRECTION, Direction, Color::White()});
}

void ElevatorEntranceItem::Describe(Type<ElevatorEntranceItem>& type) {
    type.Base<Item>().Field("ElevatorTileId", &ElevatorEntranceItem::ElevatorTileId);
}

// The arrow appears once the lift itself has been visited. The lookup creates a missing save
// entry, and if it throws, the arrow stays hidden and the game goes on with a warning.
bool ElevatorEntranceItem::IsArrowVisible() {
    try {
        const auto lift = SaveManager::Instance()->GetTileById(ElevatorTileId, /*createIfNotExists=*/true);
        return lift && lift->visitCount > 0;
    } catch (const std::exception& exception) {
        Log::Warning("Unable to get tile info. - {}", exception.what());
        return false;
    }
}

void ElevatorEntranceTile::Describe(Type<ElevatorEntranceTile>& type) {
    type.Base<Tile>()
        .Field("ElevatorTileId", &ElevatorEntranceTile::ElevatorTileId)
        .Field("ElevatorAnimator", &ElevatorEntranceTile::ElevatorAnimator)
        .Field("EnterOrientation", &ElevatorEntranceTile::EnterOrientation)
        .Field("ElevatorOpenSound", &ElevatorEntranceTile::ElevatorOpenSound, Check::AudioEvent);
}

void ElevatorEntranceTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    // This hook and the next two run the base tile first and then pass the event on to landing_.
    // The lift's tile id is handed over here; the animator, orientation and sound follow in
    // ReadyBetweenArrival.
    landing_.BeforeArrival(*this, ElevatorTileId);
}

void ElevatorEntranceTile::ReadyBetweenArrival() {
    Tile::ReadyBetweenArrival();
    landing_.BetweenArrival(*this, ElevatorAnimator, EnterOrientation, ElevatorOpenSound);
}

void ElevatorEntranceTile::ReadyAfterDeparture() {
    Tile::ReadyAfterDeparture();
    landing_.Departed();
}

void ElevatorLineController::Describe(Type<ElevatorLineController>& type) {
    type.Base<Component>()
        .Field("LinesMaterial", &ElevatorLineController::LinesMaterial)
        .Field("LineColor", &ElevatorLineController::LineColor)
        .Field("OnShowAlpha", &ElevatorLineController::OnShowAlpha)
        .Field("OnShowSpeed", &ElevatorLineController::OnShowSpeed)
        .Field("ElevatorMoveSFX", &ElevatorLineController::ElevatorMoveSFX, Check::AudioEvent)
        .Field("ElevatorStuckSFX", &ElevatorLineController::ElevatorStuckSFX, Check::AudioEvent)
        .Method("TweenLinesInUp", &ElevatorLineController::TweenLinesInUp)
        .Method("TweenLinesInDown", &ElevatorLineController::TweenLinesInDown)
        .Method("TweenLinesOut", &ElevatorLineController::TweenLinesOut)
        .Method("StartElevatorAudio", &ElevatorLineController::StartElevatorAudio)
        .Method("StopElevatorAudio", &ElevatorLineController::StopElevatorAudio)
        .Method("PlayElevatorStuckAudio", &ElevatorLineController::PlayElevatorStuckAudio);
}

void ElevatorLineController::OnEnable() {
    // The lines start out invisible, whatever alpha the material still holds; a TweenLines call
    // brings them in.
    SetAlpha(0);
    if (LinesMaterial) LinesMaterial->SetColor(LineColor);
}

float ElevatorLineController::Alpha() const {
    // Without a material the getters answer 0 and the setters do nothing, so a tween can run its
    // course with no lines to draw.
    return LinesMaterial ? LinesMaterial->GetFloat("_Alpha") : 0;
}

void ElevatorLineController::SetAlpha(float alpha) {
    if (LinesMaterial) LinesMaterial->SetFloat("_Alpha", alpha);
}

float ElevatorLineController::ScrollSpeed() const {
    return LinesMaterial ? LinesMaterial->GetFloat("_ScrollSpeed") : 0;
}

void ElevatorLineController::SetScrollSpeed(float speed) {
    if (LinesMaterial) LinesMaterial->SetFloat("_ScrollSpeed", speed);
}

// Only the alpha is eased; the scroll speed jumps to its new value at once.
void ElevatorLineController::TweenLines(float newAlpha, float newSpeed, float time) {
    SetScrollSpeed(newSpeed);
    // Ends the fade still running on this object, so that two tweens don't write the alpha in
    // turn. The new one begins at the present alpha: a fade in cut off at 0.4 fades out from 0.4
    // without a jump.
    Tween::Cancel(Object());
    Tween::Value(Object(), Alpha(), newAlpha, time, [this](float alpha) { SetAlpha(alpha); });
}

void ElevatorLineController::StartElevatorAudio() {
    Loops::Start(ElevatorMoveSFX, 0);
}

void ElevatorLineController::StopElevatorAudio() {
    // Fades the moving sound out over kLoopFadeOut, where StartElevatorAudio brings it in without
    // a fade.
    Loops::Stop(ElevatorMoveSFX, kLoopFadeOut);
}

void ElevatorLineController::PlayElevatorStuckAudio() {
    Loops::Start(ElevatorStuckSFX, 0);
}

}  // namespace game
